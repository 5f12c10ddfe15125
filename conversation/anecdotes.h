#pragma once
// The anecdotes she tells in parts: one-item reply menus move a thread held in StoryState,
// and each reply says something only in the states it belongs to.

namespace tocotte {

class Program;

void InstallAnecdotes(Program& program);

}  // namespace tocotte
