#pragma once
// The toolbar column of the main window: the tray button and the five two-state buttons
// (memo, schedule, sound, launcher, countdown timer), their faces, flags and tool tips, and
// hiding into the tray and coming back.

#include <array>
#include <string>

namespace tocotte {

class Program;
enum class MouseButton;

enum class ToolbarButton { kBar1, kBar, kBar2, kBar3, kBar5, kBar6, kCount };

// The face each button shows: 0 … 2 for Bar1, 2 … 4 for the others.
struct Toolbar {
  std::array<int, static_cast<int>(ToolbarButton::kCount)> face = {0, 2, 2, 2, 2, 2};
  bool no_tray_told = false;
  int& Face(ToolbarButton button) { return face[static_cast<int>(button)]; }
  int Face(ToolbarButton button) const { return face[static_cast<int>(button)]; }
};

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

}  // namespace tocotte
