#pragma once
// Her stories and games in the answer menus: Talk1, the anecdotes of Talk4 … Talk6 told over several clicks, the mood menu Talk11, the sheep counting of Talk19.

namespace tocotte {

class Program;

void InstallTalkStories(Program& program);

}  // namespace tocotte
