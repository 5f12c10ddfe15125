#pragma once
// The toolbar column's buttons and the face each shows.

#include <array>
#include <string>
#include <vector>

namespace tocotte {

enum class ToolbarButton { kBar1, kBar, kBar2, kBar3, kBar5, kBar6, kCount };

// The face each button shows: 0 … 2 for Bar1, 2 … 4 for the others.
struct Toolbar {
  std::array<int, static_cast<int>(ToolbarButton::kCount)> face = {0, 2, 2, 2, 2, 2};
  bool no_tray_told = false;
  // Her other windows that went into the tray with her, to come back with her.
  std::vector<std::string> hidden_in_tray;
  int& Face(ToolbarButton button) { return face[static_cast<int>(button)]; }
  int Face(ToolbarButton button) const { return face[static_cast<int>(button)]; }
};

}  // namespace tocotte
