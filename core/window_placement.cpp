#include "core/window_placement.h"

namespace tocotte {

void PlaceBesideMainWindow(Ui& ui, const std::string& window, int width_px, int height_px) {
  PixelRect frame = ui.WindowRect(window);
  if (frame.width <= 0 || frame.height <= 0) {
    frame.width = width_px;
    frame.height = height_px;
  }
  if (ui.IsWindowVisible(kMainWindow)) {
    const PixelRect main = ui.WindowRect(kMainWindow);
    const PixelRect screen = ui.ScreenArea(kMainWindow);
    const bool left_half = main.left + main.width / 2 < screen.left + screen.width / 2;
    frame.top = main.top;
    frame.left = left_half ? main.left + main.width : main.left - frame.width;
  }
  ui.PlaceWindow(window, FitOnScreen(frame, ui.ScreenAreaFor(frame)), WindowShowState::kNormal);
}

}  // namespace tocotte
