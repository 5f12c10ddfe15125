#pragma once
// The toolbar column of the main window: the tray button and the five two-state buttons
// (memo, schedule, sound, launcher, countdown timer), their faces, flags and tool tips, and
// hiding into the tray and coming back.

#include <string>

#include "core/ports/ui.h"
#include "core/toolbar_state.h"

namespace tocotte {

class Program;

void InstallToolbar(Program& program);
void OnToolbarPress(Program& program, ToolbarButton button, MouseButton mouse);
void OnToolbarRelease(Program& program, ToolbarButton button, MouseButton mouse);
std::string ToolbarToolTip(const Program& program, ToolbarButton button);

// The main window was resized, or shown again after being covered or minimised: the clock
// redraws in full and always-on-top is applied again.
void OnMainWindowResized(Program& program);
void OnMainWindowExposed(Program& program);

// Hides both windows into the tray (200 ms later, as the button's face shows the way).
void GoToTray(Program& program);
void TrayModeEnter(Program& program);
void TrayModeLeave(Program& program);
// Her tray icon, as the window a menu pops up from: the menu comes where the pointer is.
inline constexpr char kTrayIcon[] = "TrayIcon";

// A click on the tray icon: the left button brings her back, the right one opens its menu
// (show or hide her, the chat window, the schedule book, the memo, the launcher, exit).
void OnTrayIconClicked(Program& program, TrayClick click);
// The user started her again while she runs: her windows come back as a left click on the
// tray icon brings them, and come to the front.
void OnStartedAgain(Program& program);

}  // namespace tocotte
