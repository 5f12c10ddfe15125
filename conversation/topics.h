#pragma once
// The topics she raises herself: the random topics of Wadai2, the weekday topic asked once after each start, and the answer menus Talk32 … Talk39 whose answers she remembers.

namespace tocotte {

class Program;

void InstallTopics(Program& program);

}  // namespace tocotte
