// How she behaves in the user's desktop session: a second start brings her windows back, a
// tray that is not there yet still gets her icon, and a session that cannot tell where her
// windows are (native Wayland) never overwrites the places she saved.
#include <gtest/gtest.h>

#include "character/toolbar.h"
#include "program/life_cycle.h"
#include "tests/scenario/harness.h"

namespace tocotte::testing {
namespace {

TEST(DesktopSession, StartingHerAgainBringsHerOutOfTheTrayOrToTheFront) {
  Harness h("2026-12-12 10:00:00", {0, 0, 2});
  h.StartQuietly();
  Program& p = h.program();
  OnToolbarPress(p, ToolbarButton::kBar1, MouseButton::kLeft);
  OnToolbarRelease(p, ToolbarButton::kBar1, MouseButton::kLeft);
  h.Advance(200);
  ASSERT_EQ(p.main.TaskTrayFrag, 1);
  ASSERT_FALSE(h.ui.IsWindowVisible("Tocotte"));

  OnStartedAgain(p);
  EXPECT_EQ(p.main.TaskTrayFrag, 0);
  EXPECT_TRUE(h.ui.IsWindowVisible("Tocotte"));
  EXPECT_TRUE(h.ui.IsWindowVisible("ChatMonitor"));
  EXPECT_EQ(h.ui.raised.back(), "ChatMonitor");

  // On the desktop already, she keeps what she is saying and only comes forward.
  p.tocotte.Message = p.tocotte.Messageft = "何か";
  h.ui.raised.clear();
  OnStartedAgain(p);
  EXPECT_EQ(h.Message(), "何か");
  EXPECT_EQ(h.ui.raised, (std::vector<std::string>{"Tocotte", "ChatMonitor"}));
}

TEST(DesktopSession, HerIconIsAskedForEvenBeforeThereIsATray) {
  Harness h("2026-12-12 10:00:00");
  h.ui.tray_available = false;
  h.StartQuietly();
  EXPECT_EQ(h.ui.tray_tip, "とこっと・ぺみるちゃん");
}

TEST(DesktopSession, WherePositionsAreUnknownTheSavedPlacesStay) {
  Harness h("2026-12-12 21:00:00");
  h.Start();
  h.Settle();
  const Int16 left = h.program().tocotte.GamenLeft;
  const Int16 top = h.program().tocotte.GamenHeight;
  const auto chat_left = h.program().chat_monitor.file.left;
  // What a compositor that hides window positions reports.
  h.ui.knows_positions = false;
  h.ui.window_rects["Tocotte"] = {0, 0, 193, 204};
  h.ui.window_rects["ChatMonitor"] = {0, 0, 400, 300};
  UnloadMainWindow(h.program());
  ASSERT_EQ(h.ui.quit_requests, 1);
  const auto saved = h.ReadSavedSettings();
  EXPECT_EQ(saved.tocotte.GamenLeft, left);
  EXPECT_EQ(saved.tocotte.GamenHeight, top);
  EXPECT_EQ(h.program().chat_monitor.file.left, chat_left);

  // Where they are known, the place she ended at is what she keeps.
  Harness known("2026-12-12 21:00:00");
  known.Start();
  known.Settle();
  known.ui.window_rects["Tocotte"] = {1000, 50, 193, 204};
  UnloadMainWindow(known.program());
  EXPECT_EQ(known.ReadSavedSettings().tocotte.GamenLeft, 15000);
}

}  // namespace
}  // namespace tocotte::testing
