#pragma once
// The menu captions of the day: the first click after a quiet spell shows the day's
// captions, later clicks during a conversation show phrases from the dictionary.

namespace tocotte {

class Program;

void InstallCaptionCalendar(Program& program);
// Mode 0: the day's captions (and CaptionMode becomes 1); mode 1: dictionary phrases.
void CaptionCalendar(Program& program, int mode);

}  // namespace tocotte
