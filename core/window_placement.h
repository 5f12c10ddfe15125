#pragma once
// Where the program's windows open. One decision for all of them: wholly on the screen where
// she is, beside her, covering neither her picture, nor the chat window's input line, nor
// another of her open windows wherever the screen has room; a window the user moved opens
// where the user left it, in this run and the next.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/ports/ui.h"

namespace tocotte {

class Program;

// Where the user has moved windows to, kept in a file of the program's own beside the data
// files (WindowPlaces.txt); and where the program put each window last, to tell a move by the
// user from its own placing.
struct WindowPlaces {
  std::map<std::string, PixelRect> placed;
  std::map<std::string, PixelRect> moved;
  bool loaded = false;
};

// What a new window must find its place among, in screen pixels.
struct PlacementScene {
  PixelRect screen;                      // the available area of her screen
  std::optional<PixelRect> her;          // her window, when it is shown
  std::optional<PixelRect> input_line;   // the chat window's input line, when it is open
  std::vector<PixelRect> open;           // her other open windows
};

// The frame a window of that size takes in the scene: on the screen, covering as little as
// the screen allows (her most of all, then the input line, then the others), and of the
// places that cover equally little, the one nearest to her, on her side with more room.
PixelRect ChoosePlace(const PlacementScene& scene, int width_px, int height_px);

// The scene as the screen shows it now, without the window being placed.
PlacementScene SceneAround(const Ui& ui, const std::string& window);

// Her window's size at her pictures' own size, in pixels.
inline constexpr int kHerWidthPx = 193, kHerHeightPx = 204;
// The size her window takes on a screen of that available area, in percent: the size chosen,
// or the largest smaller one at which she fits the screen.
int HerSizeOnScreen(int chosen_percent, const PixelRect& area);

// Her window's frame where her saved place puts it, at her size, on the screen: where she
// stands before her window is shown.
PixelRect HerSavedFrame(const Program& program);

// Places the window by ChoosePlace, or where the user moved it before; the window keeps its
// frame's size when it has been framed, else takes the inside size given.
void PlaceBesideMainWindow(Program& program, const std::string& window, int width_px,
                           int height_px);

// Notes where each window that the program placed now stands: one the user has moved is
// kept, and written to the file of places when any changed. Called before a window hides and
// when the program ends.
void RememberMovedWindows(Program& program);

}  // namespace tocotte
