#pragma once
// What the user types into the memo or the schedule book is saved a moment after the typing
// stops, so a power cut or a killed process loses a few seconds of it, not the day's.

namespace tocotte {

class Program;

void InstallEditSaving(Program& program);

}  // namespace tocotte
