#pragma once
// How long her line stays and how long conversation mode lasts.
//
// KaiwanoCount (every second) counts KaiwaCount down and clears her line when it runs out;
// the follow-up menu the line offered expires with it. KaiwaModeOff (every two seconds)
// counts KaiwaOffCount down while conversation mode is on and then hands her back to the
// idle scheduler.

namespace tocotte {

class Program;

void InstallDisplayClock(Program& program);

}  // namespace tocotte
