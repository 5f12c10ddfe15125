#pragma once
// Her own settings in the settings menu: her size, quiet hours, quiet while a fullscreen
// program is in front, and starting in the tray at login. Each is kept in her own
// preferences file as soon as it is chosen.

#include <string>
#include <vector>

namespace tocotte {

class Program;

// Adds the items and their handlers; returns the entries for the settings menu, in order.
std::vector<std::string> InstallDesktopSettings(Program& program);

// Ticks the items as the preferences stand; run each time the settings menu opens.
void RefreshDesktopSettings(Program& program);

}  // namespace tocotte
