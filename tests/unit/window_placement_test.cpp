/*
 * Tests ChoosePlace in two ways: a table of scenes with exact expected rectangles, and a sweep
 * over screens, her positions and window sizes that checks properties instead of positions.
 * Covered, OnScreen and RoomExists are the helpers for the sweep: overlap area, containment, and a
 * brute-force search for free space. The sweep adds each chosen rectangle to the scene's open
 * windows, so each later window must also avoid the earlier ones.
 */
#include "core/window_placement.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace tocotte {
namespace {

// The overlap area of two rectangles, or 0 when they only touch or are apart. For example,
// {0,0,10,10} and {5,5,10,10} give w = 5 and h = 5, so 25; the product is taken in 64 bits.
std::int64_t Covered(const PixelRect& a, const PixelRect& b) {
  const int w = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
  const int h = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? std::int64_t{w} * h : 0;
}

// Edges may lie exactly on the screen's edges.
bool OnScreen(const PixelRect& r, const PixelRect& screen) {
  return r.left >= screen.left && r.top >= screen.top &&
         r.left + r.width <= screen.left + screen.width &&
         r.top + r.height <= screen.top + screen.height;
}

// Whether any place on the screen (tried every 2 pixels) keeps the window off everything.
bool RoomExists(const PlacementScene& scene, int w, int h) {
  std::vector<PixelRect> all = scene.open;
  // She counts as an obstacle just like the open windows.
  if (scene.her) all.push_back(*scene.her);
  // Trying only even offsets can miss a gap that fits only at an odd coordinate; RoomExists then
  // answers false and the checks that depend on it are skipped.
  for (int y = scene.screen.top; y + h <= scene.screen.top + scene.screen.height; y += 2) {
    for (int x = scene.screen.left; x + w <= scene.screen.left + scene.screen.width; x += 2) {
      bool free = true;
      for (const PixelRect& o : all) free = free && Covered({x, y, w, h}, o) == 0;
      if (free) return true;
    }
  }
  return false;
}

constexpr PixelRect kScreen{0, 0, 1280, 800};
constexpr PixelRect kHer{40, 40, 193, 204};

TEST(WindowPlacement, OpensBesideHerOnTheSideWithRoomAndClearOfWhatIsOpen) {
  struct Case {
    const char* what;
    PlacementScene scene;
    int w, h;
    PixelRect expected;
  };
  // 1080 + 193 = 1273 leaves 7 pixels to her right, so the window goes to her left at 1080 − 400 =
  // 680.
  const PixelRect her_right{1080, 40, 193, 204};
  // Starts at her right edge (40 + 193 = 233), so a window on her right must start at 233 + 500 =
  // 733.
  const PixelRect chat{233, 40, 500, 700};
  const Case cases[] = {
      {"to her right, level with her top", {kScreen, kHer, {}, {}}, 400, 300, {233, 40, 400, 300}},
      {"to her left near the right edge", {kScreen, her_right, {}, {}}, 400, 300,
       {680, 40, 400, 300}},
      {"past the chat window on her right",
       {kScreen, kHer, PixelRect{233, 40, 500, 64}, {chat}}, 400, 300, {733, 40, 400, 300}},
      {"below her when the screen is too narrow beside her",
       {{0, 0, 640, 400}, PixelRect{200, 0, 193, 204}, {}, {}}, 300, 150, {200, 204, 300, 150}},
  };
  for (const Case& c : cases) {
    const PixelRect got = ChoosePlace(c.scene, c.w, c.h);
    EXPECT_EQ(std::tie(got.left, got.top, got.width, got.height),
              std::tie(c.expected.left, c.expected.top, c.expected.width, c.expected.height))
        << c.what << ": got " << got.left << "," << got.top;
  }
}

// Windows of her sizes opened one after another, she in each corner and the middle of small
// and large screens: each lies wholly on the screen, and covers nothing where room was left.
TEST(WindowPlacement, NeverCoversWhatTheScreenHadRoomToAvoid) {
  const std::pair<int, int> sizes[] = {{505, 280}, {380, 395}, {330, 240}, {420, 320},
                                       {250, 180}, {480, 260}, {300, 420}};
  for (const PixelRect screen : {PixelRect{0, 0, 1280, 800}, PixelRect{0, 0, 1920, 1080},
                                 PixelRect{0, 0, 640, 400}, PixelRect{0, 0, 960, 540},
                                 PixelRect{1920, 0, 1280, 770}}) {
    for (const auto& [fx, fy] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}, {1.0, 1.0}, {0.5, 0.5}}) {
      PlacementScene scene;
      scene.screen = screen;
      scene.her = PixelRect{screen.left + static_cast<int>((screen.width - 193) * fx),
                            screen.top + static_cast<int>((screen.height - 204) * fy), 193, 204};
      for (const auto& [w, h] : sizes) {
        // Judged before placing, against the windows already opened.
        const bool room = RoomExists(scene, w, h);
        const PixelRect got = ChoosePlace(scene, w, h);
        SCOPED_TRACE(::testing::Message() << "screen " << screen.width << "x" << screen.height
                                          << " her at " << fx << "," << fy << " window " << w
                                          << "x" << h);
        EXPECT_TRUE(OnScreen(got, screen));
        // Only she is an obstacle here, so she must stay clear whenever the screen has room beside
        // her, even if open windows fill the rest.
        if (RoomExists({screen, scene.her, {}, {}}, std::min(w, screen.width),
                       std::min(h, screen.height))) {
          EXPECT_EQ(Covered(got, *scene.her), 0) << "she is covered with room beside her";
        }
        if (room) {
          for (const PixelRect& o : scene.open) EXPECT_EQ(Covered(got, o), 0);
        }
        scene.open.push_back(got);
      }
    }
  }
}

}  // namespace
}  // namespace tocotte
