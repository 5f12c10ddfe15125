#pragma once
// The time call (an alarm at a chosen hour and minute), the countdown timer, the date and time
// questions, and the call-up window that a call opens.

#include <optional>

#include "core/timer_board.h"

namespace tocotte {

class Program;

void InstallTimeCalls(Program& program);

// Chooses the picture of the current three-hour band and shows the call-up window; a window
// already open only takes the new picture and comes forward.
void ShowYobidasi(Program& program);

// Before a call is announced: her window comes out of the tray or the task bar, and the chat
// window with it unless the user closed it.
void BringWindowsForward(Program& program);

// When the next tick of the time call's watch can matter, given the monotonic time now:
// at once while the call rings, has run out or its minute is on the clock; otherwise at the
// next change of the minute.
std::optional<Millis> TimeCallWatchQuietUntil(Program& program, Millis now);

}  // namespace tocotte
