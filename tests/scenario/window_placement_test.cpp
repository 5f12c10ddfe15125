// Where her windows open on the screens people have: every window, opened one after another
// beside her and the chat window, lies wholly on the screen and covers neither her, nor the
// chat window's input line, nor any window already open, wherever the screen had room; a
// window the user moved opens there again, also after a restart.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>

#include "core/window_placement.h"
#include "tests/scenario/harness.h"

namespace tocotte::testing {
namespace {

std::int64_t Covered(const PixelRect& a, const PixelRect& b) {
  const int w = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
  const int h = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? std::int64_t{w} * h : 0;
}

bool RoomFor(const PixelRect& screen, const std::vector<PixelRect>& taken, int w, int h) {
  for (int y = screen.top; y + h <= screen.top + screen.height; y += 4) {
    for (int x = screen.left; x + w <= screen.left + screen.width; x += 4) {
      bool free = true;
      for (const PixelRect& t : taken) free = free && Covered({x, y, w, h}, t) == 0;
      if (free) return true;
    }
  }
  return false;
}

// How much of her, of the chat window's input line and of the other open windows a frame
// covers, in the order they count.
using Cover = std::tuple<std::int64_t, std::int64_t, std::int64_t>;
Cover CoverOf(const PixelRect& frame, const PixelRect& her, const PixelRect& input_line,
              const std::map<std::string, PixelRect>& open) {
  std::int64_t others = 0;
  for (const auto& [name, o] : open) others += Covered(frame, o);
  return {Covered(frame, her), Covered(frame, input_line), others};
}

// The least any place on the screen covers, tried every two pixels.
Cover LeastCover(const PixelRect& screen, int w, int h, const PixelRect& her,
                 const PixelRect& input_line, const std::map<std::string, PixelRect>& open) {
  std::optional<Cover> least;
  for (int y = screen.top; y + h <= screen.top + screen.height; y += 2) {
    for (int x = screen.left; x + w <= screen.left + screen.width; x += 2) {
      const Cover c = CoverOf({x, y, w, h}, her, input_line, open);
      if (!least || c < *least) least = c;
    }
  }
  return least.value_or(Cover{});
}

TEST(WindowPlacement, EveryWindowOpensClearOfWhatIsOnScreenWhereverThereIsRoom) {
  struct Case {
    PixelRect screen;
    int her_size;  // percent
    int her_width;  // as she stands on that screen
  };
  // 1280 × 800 and 1920 × 1080, at a scale of 1 and of 2 (half as many logical pixels), with
  // her at her own size and at twice it (on the small screen, the largest size that fits).
  for (const Case c : {Case{{0, 0, 1280, 770}, 100, 193}, Case{{0, 0, 1920, 1050}, 100, 193},
                       Case{{0, 0, 640, 370}, 100, 193}, Case{{0, 0, 960, 510}, 100, 193},
                       Case{{0, 0, 1280, 770}, 200, 386}, Case{{0, 0, 640, 370}, 200, 290},
                       Case{{0, 0, 960, 510}, 200, 386}}) {
    const PixelRect screen = c.screen;
    SCOPED_TRACE(::testing::Message() << "screen " << screen.width << "x" << screen.height
                                      << ", her size " << c.her_size);
    Harness h;
    h.ui.screen = screen;
    h.WriteFile("Preferences.txt", "HerSize=" + std::to_string(c.her_size) + "\n");
    h.StartQuietly();
    Program& p = h.program();
    ASSERT_TRUE(h.ui.IsWindowVisible(kMainWindow));
    const PixelRect her = h.ui.WindowRect(kMainWindow);
    EXPECT_EQ(her.width, c.her_width);
    EXPECT_EQ(Covered(her, screen), std::int64_t{her.width} * her.height) << "she is off the screen";
    // The chat window where its file keeps it, brought onto the screen.
    const FormDescription& chat = p.chat_monitor.form.description();
    PixelRect chat_frame = FitOnScreen(h.ui.WindowRect(kChatWindow), screen);
    if (chat_frame.width <= 0) {
      chat_frame = FitOnScreen({her.left + her.width, her.top, chat.width_twips / kTwipsPerPixel,
                                chat.height_twips / kTwipsPerPixel},
                               screen);
    }
    h.ui.PlaceWindow(kChatWindow, chat_frame, WindowShowState::kNormal);
    h.ui.visible_windows.insert(kChatWindow);
    const PixelRect input_line{chat_frame.left, chat_frame.top, chat_frame.width, 64};

    // The chat window, and whatever start-up opened besides (the web collection on a first run).
    std::map<std::string, PixelRect> open;
    for (const std::string& name : h.ui.VisibleWindows()) {
      if (name != kMainWindow) open[name] = h.ui.WindowRect(name);
    }
    for (Form* form : p.forms()) {
      const FormDescription& d = form->description();
      if (d.name == kChatWindow) continue;
      const int w = d.width_twips / kTwipsPerPixel, height = d.height_twips / kTwipsPerPixel;
      // A window on show already is placed anew: its own old place does not count.
      open.erase(d.name);
      std::vector<PixelRect> taken = {her};
      for (const auto& [name, frame] : open) taken.push_back(frame);
      const bool room = RoomFor(screen, taken, std::min(w, screen.width),
                                std::min(height, screen.height));
      const bool room_beside_her =
          RoomFor(screen, {her, input_line}, std::min(w, screen.width), std::min(height, screen.height));
      PlaceBesideMainWindow(p, d.name, w, height);
      const PixelRect got = h.ui.WindowRect(d.name);
      SCOPED_TRACE(d.name);
      EXPECT_GE(got.left, screen.left);
      EXPECT_GE(got.top, screen.top);
      EXPECT_LE(got.left + got.width, screen.left + screen.width);
      EXPECT_LE(got.top + got.height, screen.top + screen.height);
      if (room_beside_her) {
        EXPECT_EQ(Covered(got, her), 0) << "covers her";
        EXPECT_EQ(Covered(got, input_line), 0) << "covers the chat window's input line";
      }
      if (room) {
        for (const auto& [name, o] : open) EXPECT_EQ(Covered(got, o), 0) << "covers " << name;
      } else {  // where nothing is clear, the least covering place
        const Cover least = LeastCover(screen, got.width, got.height, her, input_line, open);
        EXPECT_LE(CoverOf(got, her, input_line, open), least)
            << "covers " << std::get<0>(least) << "/" << std::get<1>(least) << "/"
            << std::get<2>(least) << " at least";
      }
      h.ui.visible_windows.insert(d.name);
      open[d.name] = got;
    }
  }
}

TEST(WindowPlacement, AWindowTheUserMovedOpensWhereTheUserLeftIt) {
  TempFolder folder;
  PixelRect moved_to;
  {
    Harness h;
    h.StartQuietly();
    Program& p = h.program();
    PlaceBesideMainWindow(p, kMemoWindow, 380, 390);
    h.ui.visible_windows.insert(kMemoWindow);
    const PixelRect placed = h.ui.WindowRect(kMemoWindow);
    // The user drags it away, and closes it.
    moved_to = {placed.left > 400 ? placed.left - 300 : placed.left + 300,
                placed.top > 200 ? placed.top - 150 : placed.top + 150, placed.width, placed.height};
    h.ui.window_rects[kMemoWindow] = moved_to;
    h.ui.visible_windows.erase(kMemoWindow);
    RememberMovedWindows(p);
    // Another window opening does not take its place from it; the memo opens where it was left.
    PlaceBesideMainWindow(p, kMemoWindow, 380, 390);
    EXPECT_EQ(h.ui.WindowRect(kMemoWindow).left, moved_to.left);
    EXPECT_EQ(h.ui.WindowRect(kMemoWindow).top, moved_to.top);
    // A small shift, as a window manager's frame makes, is not a move.
    PlaceBesideMainWindow(p, kScheduleWindow, 400, 420);
    const PixelRect schedule = h.ui.WindowRect(kScheduleWindow);
    h.ui.window_rects[kScheduleWindow] = {schedule.left + 4, schedule.top + 24, schedule.width,
                                          schedule.height};
    RememberMovedWindows(p);
    EXPECT_EQ(p.window_places.moved.count(kScheduleWindow), 0u);
    // Kept in a file of the program's own.
    EXPECT_TRUE(std::filesystem::exists(p.FilePath("WindowPlaces.txt")));
    std::filesystem::copy_file(p.FilePath("WindowPlaces.txt"), folder.path() / "WindowPlaces.txt");
  }
  Harness again;
  std::filesystem::copy_file(folder.path() / "WindowPlaces.txt",
                             again.program().FilePath("WindowPlaces.txt"),
                             std::filesystem::copy_options::overwrite_existing);
  again.StartQuietly();
  PlaceBesideMainWindow(again.program(), kMemoWindow, 380, 390);
  EXPECT_EQ(again.ui.WindowRect(kMemoWindow).left, moved_to.left);
  EXPECT_EQ(again.ui.WindowRect(kMemoWindow).top, moved_to.top);
}

}  // namespace
}  // namespace tocotte::testing

namespace tocotte::testing {
namespace {

// The chat window's file may put it on her (kept on a larger screen, or at another scale): it
// then comes back beside her at its own size; a place clear of her is kept as the file says.
TEST(WindowPlacement, TheChatWindowRestoredOnHerComesBackBesideHer) {
  struct Case {
    const char* place;  // top,left in twips
    bool kept;
  };
  for (const Case c : {Case{"3000,12000", false}, Case{"3000,1500", true}}) {
    SCOPED_TRACE(c.place);
    Harness h;
    h.WriteFile("chat.tcx", std::string("0\n") + c.place + "\n3660,7575\n1\n");
    h.StartQuietly();
    const PixelRect her = h.ui.WindowRect(kMainWindow);
    const PixelRect chat = h.ui.WindowRect(kChatWindow);
    EXPECT_EQ(Covered(chat, her), 0);
    EXPECT_EQ(std::tie(chat.width, chat.height), std::make_tuple(505, 244));
    if (c.kept) EXPECT_EQ(std::tie(chat.left, chat.top), std::make_tuple(100, 200));
  }
}

}  // namespace
}  // namespace tocotte::testing

namespace tocotte::testing {
namespace {

// Her saved place, kept in her pictures' own pixels, holds her larger window wholly on the
// screen; a screen too small for her at the size chosen has her at the largest that fits.
TEST(WindowPlacement, HerSavedPlaceHoldsHerAtHerSizeOnTheScreen) {
  struct Case {
    PixelRect screen;
    int size;
    PixelRect want;
  };
  for (const Case c : {Case{{0, 0, 1280, 770}, 100, {1080, 560, 193, 204}},
                       Case{{0, 0, 1280, 770}, 150, {990, 464, 290, 306}},
                       Case{{0, 0, 1280, 770}, 200, {894, 362, 386, 408}},
                       Case{{0, 0, 640, 370}, 200, {350, 64, 290, 306}}}) {
    SCOPED_TRACE(::testing::Message() << c.screen.width << " wide, size " << c.size);
    Harness h;
    h.ui.screen = c.screen;
    h.StartQuietly();
    Program& p = h.program();
    p.tocotte.GamenLeft = 1080 * kTwipsPerPixel;
    p.tocotte.GamenHeight = 560 * kTwipsPerPixel;
    p.preferences.her_size_percent = c.size;
    const PixelRect got = HerSavedFrame(p);
    EXPECT_EQ(std::tie(got.left, got.top, got.width, got.height),
              std::tie(c.want.left, c.want.top, c.want.width, c.want.height));
  }
}

}  // namespace
}  // namespace tocotte::testing
