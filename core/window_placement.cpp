#include "core/window_placement.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <tuple>

#include "core/clear_of_her.h"
#include "core/file_io.h"
#include "core/preferences.h"
#include "core/program.h"

namespace tocotte {
namespace {

constexpr char kPlacesFile[] = "WindowPlaces.txt";
// The chat window's input line lies under its title bar; this much of the frame's top is kept
// clear, title and line together.
constexpr int kInputLineDepthPx = 64;
// A window standing this much or less from where it was put has not been moved by the user:
// window managers shift a frame by its decorations when they frame it.
constexpr int kMoveTolerancePx = 40;

std::int64_t Covered(const PixelRect& a, const PixelRect& b) {
  const int w = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
  const int h = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? std::int64_t{w} * h : 0;
}

int Gap(int a_start, int a_size, int b_start, int b_size) {
  return std::max({0, b_start - (a_start + a_size), a_start - (b_start + b_size)});
}

bool Usable(const PixelRect& r) { return r.width > 0 && r.height > 0; }

}  // namespace

PixelRect ChoosePlace(const PlacementScene& scene, int width_px, int height_px) {
  const PixelRect& screen = scene.screen;
  const int w = std::max(1, width_px), h = std::max(1, height_px);
  const PixelRect her = scene.her.value_or(
      PixelRect{screen.left + screen.width / 2, screen.top + screen.height / 2, 0, 0});
  // Edges a window can stand against: hers, the screen's and every open window's.
  std::vector<int> xs = {her.left + her.width, her.left - w, her.left, her.left + her.width - w,
                         screen.left, screen.left + screen.width - w};
  std::vector<int> ys = {her.top, her.top + her.height, her.top - h, her.top + her.height - h,
                         screen.top, screen.top + screen.height - h};
  std::vector<PixelRect> walls = scene.open;
  if (scene.input_line) walls.push_back(*scene.input_line);
  for (const PixelRect& o : walls) {
    xs.insert(xs.end(), {o.left + o.width, o.left - w, o.left});
    ys.insert(ys.end(), {o.top, o.top + o.height, o.top - h, o.top + o.height - h});
  }
  // Her side with more screen comes first among places that are otherwise alike.
  const bool room_right = her.left + her.width / 2 < screen.left + screen.width / 2;

  using Score = std::tuple<std::int64_t, std::int64_t, std::int64_t, int, int, int, int>;
  std::optional<Score> best_score;
  PixelRect best{};
  for (int y : ys) {
    for (int x : xs) {
      const PixelRect frame = FitOnScreen({x, y, w, h}, screen);
      std::int64_t others = 0;
      for (const PixelRect& o : scene.open) others += Covered(frame, o);
      const Score score{
          scene.her ? Covered(frame, her) : 0,
          scene.input_line ? Covered(frame, *scene.input_line) : 0,
          others,
          Gap(frame.left, frame.width, her.left, her.width) +
              Gap(frame.top, frame.height, her.top, her.height),
          (frame.left + frame.width / 2 >= her.left + her.width / 2) == room_right ? 0 : 1,
          std::abs(frame.top - her.top), std::abs(frame.left - her.left)};
      if (!best_score || score < *best_score) {
        best_score = score;
        best = frame;
      }
    }
  }
  return best;
}

PlacementScene SceneAround(const Ui& ui, const std::string& window) {
  PlacementScene scene;
  scene.screen = ui.ScreenArea(kMainWindow);
  if (ui.IsWindowVisible(kMainWindow)) scene.her = ui.WindowRect(kMainWindow);
  for (const std::string& name : ui.VisibleWindows()) {
    if (name == window || name == kMainWindow) continue;
    const PixelRect frame = ui.WindowRect(name);
    if (!Usable(frame) || ui.ShowState(name) == WindowShowState::kMinimized) continue;
    scene.open.push_back(frame);
    if (name == kChatWindow) {
      scene.input_line = PixelRect{frame.left, frame.top, frame.width,
                                   std::min(frame.height, kInputLineDepthPx)};
    }
  }
  return scene;
}

namespace {

void ReadPlaces(Program& program) {
  WindowPlaces& places = program.window_places;
  if (places.loaded) return;
  places.loaded = true;
  const std::optional<std::string> bytes = ReadFileBytes(program.FilePath(kPlacesFile));
  if (!bytes) return;
  std::istringstream lines(*bytes);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string name;
    PixelRect at;
    // A line that does not read whole is left out; the rest still count.
    if (fields >> name >> at.left >> at.top >> at.width >> at.height && Usable(at)) {
      places.moved[name] = at;
    }
  }
}

void WritePlaces(Program& program) {
  std::string text;
  for (const auto& [name, at] : program.window_places.moved) {
    text += name + ' ' + std::to_string(at.left) + ' ' + std::to_string(at.top) + ' ' +
            std::to_string(at.width) + ' ' + std::to_string(at.height) + '\n';
  }
  // The places are a convenience: a folder that cannot be written costs only them.
  WriteFileAtomic(program.FilePath(kPlacesFile), text);
}

}  // namespace

void RememberMovedWindows(Program& program) {
  Ui& ui = program.ports.ui;
  if (!ui.KnowsWindowPositions()) return;
  ReadPlaces(program);
  WindowPlaces& places = program.window_places;
  bool changed = false;
  for (auto& [name, placed] : places.placed) {
    const PixelRect now = ui.WindowRect(name);
    if (!Usable(now) || ui.ShowState(name) != WindowShowState::kNormal) continue;
    if (std::abs(now.left - placed.left) <= kMoveTolerancePx &&
        std::abs(now.top - placed.top) <= kMoveTolerancePx) {
      continue;
    }
    places.moved[name] = now;
    placed = now;
    changed = true;
  }
  if (changed) WritePlaces(program);
}

namespace {

// The scene around the window, with her where she is or, at start-up before her window is
// shown, where she is about to stand. In the tray she has no place.
PlacementScene SceneWithHer(Program& program, const std::string& window) {
  Ui& ui = program.ports.ui;
  PlacementScene scene = SceneAround(ui, window);
  if (!scene.her && program.main.TaskTrayFrag != 1) {
    scene.her = HerSavedFrame(program);
  }
  return scene;
}

}  // namespace

int HerSizeOnScreen(int chosen_percent, const PixelRect& area) {
  int size = kHerSizes[0];
  for (const int s : kHerSizes) {
    const bool fits = area.width <= 0 || (AtHerSize(kHerWidthPx, s) <= area.width &&
                                          AtHerSize(kHerHeightPx, s) <= area.height);
    if (s <= chosen_percent && fits) size = s;
  }
  return size;
}

PixelRect HerSavedFrame(const Program& program) {
  const Tocotte& t = program.tocotte;
  PixelRect saved{t.GamenLeft / kTwipsPerPixel, t.GamenHeight / kTwipsPerPixel, kHerWidthPx,
                  kHerHeightPx};
  const PixelRect area = program.ports.ui.ScreenAreaFor(saved);
  const int size = HerSizeOnScreen(HerSizePercent(program.preferences), area);
  saved.width = AtHerSize(kHerWidthPx, size);
  saved.height = AtHerSize(kHerHeightPx, size);
  return FitOnScreen(saved, area);
}

PixelRect ClearOfHer(Program& program, const std::string& window, const PixelRect& frame) {
  const PlacementScene scene = SceneWithHer(program, window);
  if (!scene.her || Covered(frame, *scene.her) == 0) return frame;
  return ChoosePlace(scene, frame.width, frame.height);
}

void PlaceBesideMainWindow(Program& program, const std::string& window, int width_px,
                           int height_px) {
  Ui& ui = program.ports.ui;
  RememberMovedWindows(program);
  PixelRect frame = ui.WindowRect(window);
  if (!Usable(frame)) frame = {frame.left, frame.top, width_px, height_px};
  const auto moved = program.window_places.moved.find(window);
  // At start-up her window is not shown yet when the first windows open: they go beside the
  // place she is about to take. In the tray she has no place, and a window stays where it was.
  const PlacementScene scene = SceneWithHer(program, window);
  if (moved != program.window_places.moved.end()) {
    PixelRect at = moved->second;
    at.width = frame.width;
    at.height = frame.height;
    frame = FitOnScreen(at, ui.ScreenAreaFor(at));
  } else if (scene.her) {
    frame = ChoosePlace(scene, frame.width, frame.height);
  } else {
    frame = FitOnScreen(frame, ui.ScreenAreaFor(frame));
  }
  ui.PlaceWindow(window, frame, WindowShowState::kNormal);
  program.window_places.placed[window] = frame;
}

}  // namespace tocotte
