// The toolbar column: faces, flags, the lines of the two-state buttons, the countdown
// button's conversation, and hiding into the tray (or not, where there is none).
#include <gtest/gtest.h>

#include "character/toolbar.h"
#include "tests/scenario/harness.h"

namespace tocotte::testing {
namespace {

// Exercises the toolbar through the press and release handlers and the tray icon handlers,
// checking button faces, flags in p.main and p.tocotte, her lines and the harness's window
// visibility. Click pairs OnToolbarPress with OnToolbarRelease, while some tests call the two
// apart because a press and a release show different faces. Hiding into the tray is only seen
// after a 200 ms advance, and tray menus are read from the last popup the harness recorded. Where
// the harness reports no tray, the windows stay visible and she says so once, however many times
// the button is used.
struct ToolbarTest : ::testing::Test {
  Harness h{"2026-12-12 10:00:00", {0, 0, 2}};
  void SetUp() override {
    h.StartQuietly();
  }
  void Click(ToolbarButton button, MouseButton mouse = MouseButton::kLeft) {
    OnToolbarPress(h.program(), button, mouse);
    OnToolbarRelease(h.program(), button, mouse);
  }
  int Face(ToolbarButton button) { return h.program().toolbar.Face(button); }
};

TEST_F(ToolbarTest, TwoStateButtonsSwitchFaceSayTheirLineAndGiveExperience) {
  Program& p = h.program();
  const Int32 experience = p.main.SouKeikenti;
  OnToolbarPress(p, ToolbarButton::kBar, MouseButton::kLeft);
  // Face 3 shows while the button is held, face 4 once released with the memo open.
  EXPECT_EQ(Face(ToolbarButton::kBar), 3);
  OnToolbarRelease(p, ToolbarButton::kBar, MouseButton::kLeft);
  EXPECT_EQ(Face(ToolbarButton::kBar), 4);
  EXPECT_EQ(h.Message(), "＜メモを開きました＞");
  // The monitor line is stamped with the simulated time and tagged with her name.
  EXPECT_EQ(h.MonitorLines().back(), "10:00:03  ＜ぺみる＞＜メモを開きました＞");
  EXPECT_EQ(ToolbarToolTip(p, ToolbarButton::kBar), "メモ　ＯＰＥＮ");
  Click(ToolbarButton::kBar);
  EXPECT_EQ(Face(ToolbarButton::kBar), 2);
  EXPECT_EQ(h.Message(), "＜メモを閉じました＞");
  EXPECT_EQ(p.main.SouKeikenti - experience, 2 + 1 + 2 + 1);  // two presses, two lines

  Click(ToolbarButton::kBar3);
  // One left click turns KoukaonFrag from on to off.
  EXPECT_EQ(p.main.KoukaonFrag, 0);
  EXPECT_EQ(ToolbarToolTip(p, ToolbarButton::kBar3), "効果音と音声　ＯＦＦ");
  Click(ToolbarButton::kBar3, MouseButton::kRight);  // right clicks change nothing here
  EXPECT_EQ(p.main.KoukaonFrag, 0);
  Click(ToolbarButton::kBar3);
  EXPECT_EQ(p.main.KoukaonFrag, 1);
  EXPECT_EQ(h.Message(), "＜効果音と音声をＯＮにしました＞");
}

TEST_F(ToolbarTest, TheTimerButtonAsksForMinutesAndGoesBackWhenTheOfferExpires) {
  Program& p = h.program();
  h.random.Push(0);
  Click(ToolbarButton::kBar6);
  EXPECT_EQ(h.Message(), "えーーと、それじゃあ何分後にお呼びしましょうか？");
  EXPECT_EQ(Face(ToolbarButton::kBar6), 4);
  EXPECT_EQ(p.tocotte.Popupnosyurui, 10);
  // TimerOff runs only while the offer is open; the button is only restored after it has stopped.
  EXPECT_TRUE(p.TimerRunning("TimerOff"));
  EXPECT_EQ(ToolbarToolTip(p, ToolbarButton::kBar6), "ぺみるちゃんタイマー設定　なし");
  // Her line (7 s) expires and takes the offer with it; the button returns within a second.
  h.Advance(8000);
  EXPECT_EQ(p.tocotte.Popupnosyurui, 0);
  h.Advance(1000);
  EXPECT_EQ(Face(ToolbarButton::kBar6), 2);
  EXPECT_EQ(p.tocotte.Bar6234Frag, 1);
  EXPECT_FALSE(p.TimerRunning("TimerOff"));

  // A right click runs what the flag says (off) and leaves the face alone.
  Click(ToolbarButton::kBar6, MouseButton::kRight);
  EXPECT_EQ(h.Message(), "＜タイマーをＯＦＦにしました＞");
  EXPECT_EQ(Face(ToolbarButton::kBar6), 2);
}

TEST_F(ToolbarTest, SulkingSheRefusesTheTimerAndTheButtonStaysDown) {
  Program& p = h.program();
  // PemiruKigen set to 50 with draw 1 brings the refusal: the face stays at the pressed 3 and no
  // menu code is set.
  p.tocotte.PemirunoKigen = 50;
  h.random.Push(1);
  Click(ToolbarButton::kBar6);
  EXPECT_EQ(h.Message(), "ぷんぷん・・・");
  EXPECT_EQ(Face(ToolbarButton::kBar6), 3);
  EXPECT_EQ(p.tocotte.Popupnosyurui, 0);
}

TEST_F(ToolbarTest, TheTrayHidesHerWindowsAndALeftClickBringsThemBack) {
  Program& p = h.program();
  ASSERT_TRUE(h.ui.IsWindowVisible("ChatMonitor"));
  h.ui.SetWindowVisible(kLauncherWindow, true);
  h.ui.SetWindowVisible(kWebCollectionWindow, true);
  OnToolbarPress(p, ToolbarButton::kBar1, MouseButton::kLeft);
  // Face 1 while pressed and 2 after release; only after the 200 ms step are the windows hidden
  // and the face 0.
  EXPECT_EQ(Face(ToolbarButton::kBar1), 1);
  OnToolbarRelease(p, ToolbarButton::kBar1, MouseButton::kLeft);
  EXPECT_EQ(Face(ToolbarButton::kBar1), 2);
  h.Advance(200);
  EXPECT_EQ(p.main.TaskTrayFrag, 1);
  EXPECT_FALSE(h.ui.IsWindowVisible("Tocotte"));
  EXPECT_FALSE(h.ui.IsWindowVisible("ChatMonitor"));
  EXPECT_FALSE(h.ui.IsWindowVisible(kLauncherWindow));
  EXPECT_FALSE(h.ui.IsWindowVisible(kWebCollectionWindow));
  EXPECT_EQ(Face(ToolbarButton::kBar1), 0);

  // A pending line is set so the final check shows that coming back from the tray clears it.
  p.tocotte.Message = p.tocotte.Messageft = "何か";
  OnTrayIconClicked(p, TrayClick::kRight);
  // A right click on the icon opens its menu but leaves her in the tray.
  EXPECT_EQ(p.main.TaskTrayFrag, 1);
  OnTrayIconClicked(p, TrayClick::kLeft);
  EXPECT_EQ(p.main.TaskTrayFrag, 0);
  EXPECT_TRUE(h.ui.IsWindowVisible("Tocotte"));
  EXPECT_TRUE(h.ui.IsWindowVisible("ChatMonitor"));
  EXPECT_TRUE(h.ui.IsWindowVisible(kLauncherWindow));
  EXPECT_TRUE(h.ui.IsWindowVisible(kWebCollectionWindow));
  EXPECT_TRUE(h.Message().empty());
}

// The tray icon's menu reaches what her toolbar does without her window: each item does what
// the button does, the first item takes her out of the tray or into it, the last one ends.
TEST_F(ToolbarTest, TheTrayMenuShowsHerOpensHerBooksAndEnds) {
  Program& p = h.program();
  Click(ToolbarButton::kBar1);
  h.Advance(200);
  ASSERT_EQ(p.main.TaskTrayFrag, 1);
  // Clearing the popups first makes popups.back() the menu this right click opened; an empty list
  // yields no items instead of reading past its end.
  const auto menu = [&] {
    h.ui.popups.clear();
    OnTrayIconClicked(p, TrayClick::kRight);
    EXPECT_EQ(h.ui.popups.size(), 1u);
    return h.ui.popups.empty() ? std::vector<MenuEntry>{} : h.ui.popups.back().items;
  };
  std::vector<MenuEntry> items = menu();
  ASSERT_GE(items.size(), 7u);
  EXPECT_EQ(h.ui.popups.back().window, kTrayIcon);
  EXPECT_EQ(items.front().caption, "ぺみるちゃんを表示する");
  EXPECT_EQ(items.back().caption, "終了する");

  struct Case {
    const char* item;
    ToolbarButton button;
  };
  // Each tray item must run the same action as its toolbar button, seen as a change in that
  // button's face.
  for (const Case& c : {Case{"mTraySkdl", ToolbarButton::kBar2}, Case{"mTrayMemo", ToolbarButton::kBar},
                        Case{"mTrayLauncher", ToolbarButton::kBar5}}) {
    SCOPED_TRACE(c.item);
    const int before = Face(c.button);
    menu();
    h.ChooseMenuItem(c.item);
    EXPECT_NE(Face(c.button), before) << "the button's action did not run";
  }

  menu();
  // mTrayOsyaberi brings her back, after which the first item switches to putting her into the
  // tray.
  h.ChooseMenuItem("mTrayOsyaberi");
  EXPECT_EQ(p.main.TaskTrayFrag, 0);
  EXPECT_TRUE(h.ui.IsWindowVisible("Tocotte"));
  EXPECT_TRUE(h.ui.IsWindowVisible("ChatMonitor"));
  EXPECT_EQ(menu().front().caption, "タスクトレイにしまう");
  h.ChooseMenuItem("mTrayHyouzi");
  // Going into the tray from the menu also takes the 200 ms step.
  h.Advance(200);
  EXPECT_EQ(p.main.TaskTrayFrag, 1);
  menu();
  h.ChooseMenuItem("mTrayHyouzi");
  EXPECT_EQ(p.main.TaskTrayFrag, 0);

  menu();
  h.ChooseMenuItem("mTraySyuuryou");
  EXPECT_EQ(h.ui.quit_requests, 1);
}

TEST_F(ToolbarTest, WithoutATrayTheWindowsStayAndSheSaysSoOnce) {
  Program& p = h.program();
  h.ui.tray_available = false;
  const std::size_t before = h.MonitorLines().size();
  // Two attempts without a tray: the windows stay and only one monitor line is added for both.
  for (int i = 0; i < 2; ++i) {
    Click(ToolbarButton::kBar1);
    h.Advance(200);
  }
  EXPECT_EQ(p.main.TaskTrayFrag, 0);
  EXPECT_TRUE(h.ui.IsWindowVisible("Tocotte"));
  EXPECT_EQ(h.MonitorLines().size(), before + 1);
  EXPECT_NE(h.MonitorLines().back().find("タスクトレイが無い"), std::string::npos);
}

}  // namespace
}  // namespace tocotte::testing
