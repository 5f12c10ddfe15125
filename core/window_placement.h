#pragma once
// Where the program's small windows open: beside her window, on the side with more screen.

#include <string>

#include "core/ports/ui.h"

namespace tocotte {

// Places the window at her window's top, to her right when she sits in the left half of the
// screen and to her left otherwise, wholly on a screen; where it was when she is not shown.
// A window never framed yet takes its inside size in pixels; one framed keeps its frame.
void PlaceBesideMainWindow(Ui& ui, const std::string& window, int width_px, int height_px);

}  // namespace tocotte
