// Every way out comes to one ending: it counts the run once, saves the settings, the
// notebook and the day's log, and ends the program; the automatic exit says goodbye first
// and can be called off; an end that cannot save still ends and says what it could not keep.
#include <gtest/gtest.h>

#include "program/life_cycle.h"
#include "core/user_settings.h"
#include "core/file_io.h"
#include "tests/scenario/full_disk.h"
#include "tests/scenario/harness.h"

namespace tocotte::testing {
namespace {

int SavedStartCount(const Harness& h) { return h.ReadSavedSettings().main.KidouKaisuu; }

void ChooseExitFromTheTalkMenu(Harness& h) {
  h.Click();
  h.ChooseMenuItem("mSayounara");
  ASSERT_EQ(h.program().tocotte.Popupnosyurui, 2);
  h.Advance(1500);  // her gesture ends
  h.Click();
  h.ChooseMenuItem("mSyuuryousuru");
}

TEST(Exit, EveryPathCountsTheRunOnceSavesTheSameAndEnds) {
  struct Path {
    const char* name;
    void (*run)(Harness&);
  };
  const Path paths[] = {
      {"終了する", ChooseExitFromTheTalkMenu},
      {"closing the main window", [](Harness& h) { UnloadMainWindow(h.program()); }},
      {"immediate exit",
       [](Harness& h) {
         h.program().timers.Find("SokuSyuuryou").Enable();
         h.Advance(4999);
         EXPECT_EQ(h.ui.quit_requests, 0);
         h.Advance(1);
       }},
      {"automatic exit",
       [](Harness& h) {
         h.program().timers.Find("ZidouSyuuryou").Enable();
         h.Advance(139999);
         EXPECT_EQ(h.ui.quit_requests, 0);
         h.Advance(1);
       }},
      {"typed farewell",
       [](Harness& h) {
         h.Type("さようなら");
         h.Advance(12000);  // the responder, her farewell line, then the immediate exit
       }},
  };
  for (const Path& path : paths) {
    SCOPED_TRACE(path.name);
    Harness h("2026-12-12 21:00:00");
    h.Start();
    h.Settle();
    h.ui.window_rects["Tocotte"] = {1000, 50, 193, 204};
    h.program().conversation.GakusyuText += "　新しい言葉";
    h.TakeSoundLog();
    path.run(h);

    EXPECT_EQ(h.ui.quit_requests, 1);
    EXPECT_EQ(SavedStartCount(h), 1);
    EXPECT_EQ(h.program().tocotte.GamenLeft, 15000);
    EXPECT_EQ(h.program().tocotte.GamenHeight, 750);
    EXPECT_FALSE(h.ui.tray_tip.has_value());
    const auto log = h.ReadFile("あなた1212.txt");
    ASSERT_TRUE(log);
    EXPECT_NE(log->find("■Roridov Orarezera version1.1"), std::string::npos);
    EXPECT_NE(h.ReadFile("temporary.tcx").value_or("").find("新しい言葉"), std::string::npos);
    const auto sounds = h.TakeSoundLog();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "voice 24 close"), 1);

    // Whatever comes afterwards (the toolkit closing the window, a dialog's loop returning
    // with a choice) changes nothing.
    UnloadMainWindow(h.program());
    h.program().OnMenuItemChosen("mSyuuryousuru");
    EXPECT_EQ(SavedStartCount(h), 1);
    EXPECT_EQ(h.ui.quit_requests, 1);
  }
}

TEST(Exit, AnEndThatCannotSaveStillEndsAndNamesWhatWasNotSaved) {
  Harness h("2026-12-12 21:00:00");
  h.Start();
  const std::string before = ReadFileBytes(h.FolderPath("User07.tcx")).value_or("");
  {
    FullDisk full;
    UnloadMainWindow(h.program());
  }
  EXPECT_EQ(h.ui.quit_requests, 1);
  const std::string told = UnsavedAtEndText(h.program());
  EXPECT_NE(told.find("User07.tcx"), std::string::npos) << told;
  EXPECT_EQ(told.find("User07.tcx"), told.rfind("User07.tcx")) << "named once: " << told;
  // What was stored before stays whole.
  EXPECT_EQ(ReadFileBytes(h.FolderPath("User07.tcx")).value_or(""), before);
}

TEST(Exit, AnEndThatSavedEverythingHasNothingToTell) {
  Harness h;
  h.Start();
  UnloadMainWindow(h.program());
  EXPECT_EQ(UnsavedAtEndText(h.program()), "");
}

TEST(Exit, PositionsBeyondTheSixteenBitRangeAreClamped) {
  Harness h;
  h.Start();
  h.ui.window_rects["Tocotte"] = {2500, -2500, 193, 204};
  UnloadMainWindow(h.program());
  EXPECT_EQ(h.program().tocotte.GamenLeft, 32767);
  EXPECT_EQ(h.program().tocotte.GamenHeight, -32768);
}

TEST(Exit, AMinimisedWindowKeepsTheSavedPosition) {
  Harness h;
  h.Start();
  h.ui.window_rects["Tocotte"] = {0, 0, 193, 204};
  h.ui.show_states["Tocotte"] = WindowShowState::kMinimized;
  UnloadMainWindow(h.program());
  EXPECT_EQ(h.program().tocotte.GamenLeft, 12000);
}

TEST(Exit, TheAutomaticExitSaysGoodbyeThreeTimesThenEnds) {
  Harness h("2026-12-12 23:05:00");  // away from the hour's announcements
  h.Start();
  h.Settle();
  // Saturday's weekday topic would otherwise speak into the scenario 14 s after start.
  h.program().SetTimerEnabled("Donnasyuudattaka", false);
  const std::int64_t start = h.clock.MonotonicMs();
  std::vector<std::int64_t> said_at;  // seconds after enabling, whenever a new line appears
  std::string last = h.Message();
  h.after_ticks = [&] {
    if (!h.Message().empty() && h.Message() != last) {
      said_at.push_back((h.clock.MonotonicMs() - start) / 1000);
    }
    last = h.Message();
  };
  h.program().timers.Find("ZidouSyuuryou").Enable();
  h.Advance(106000);
  EXPECT_EQ(said_at, (std::vector<std::int64_t>{45, 75, 105}));
  EXPECT_EQ(h.program().tocotte.Popupnosyurui, 121);
  EXPECT_EQ(h.ui.quit_requests, 0);

  // "おやすみ！！" ends the program 5 seconds later.
  h.Advance(1500);
  h.Click();
  h.ChooseMenuItem("mOyasuminasai");
  h.Advance(4999);
  EXPECT_EQ(h.ui.quit_requests, 0);
  h.Advance(1);
  EXPECT_EQ(h.ui.quit_requests, 1);
}

TEST(Exit, ItCanBeCalledOffEvenWhileSheIsBusy) {
  for (const char* item : {"mYappari", "mMadaNenaide"}) {
    SCOPED_TRACE(item);
    Harness h;
    h.Start();
    Timer gesture = h.program().timers.Add("Warai", 100000, [] {});
    h.program().timers.Find("ZidouSyuuryou").Enable();
    h.Advance(50000);
    gesture.Enable();  // the gate refuses now
    h.ui.popups.push_back({"Tocotte", h.program().menus.Entries("mSyuuryou"), 0, 0});
    h.ui.popups.back().items.push_back(h.program().menus.Entries("Talk21")[1]);
    const std::string before = h.Message();
    h.ChooseMenuItem(item);
    EXPECT_EQ(h.Message(), before);
    EXPECT_EQ(h.program().talk.ZidouSyuuryouCount, 0);
    h.Advance(200000);
    EXPECT_EQ(h.ui.quit_requests, 0);
  }
}

TEST(Exit, FarewellLeavesTheExitMenuAndChangingTheMindLeavesNothing) {
  Harness h("2026-12-12 21:00:00");
  h.Start();
  h.Settle();
  Program& p = h.program();
  h.random.Push(3);
  h.random.Push(1);
  p.OnMenuItemChosen("mSayounara");
  EXPECT_EQ(h.Message(), "それじゃあ・・・またですね");
  EXPECT_EQ(h.MonitorLines().end()[-2], "21:00:01  ＜あなた＞" + p.menus.Caption("mSayounara"));
  EXPECT_EQ(h.MonitorLines().back(), "21:00:01  ＜ぺみる＞それじゃあ・・・またですね");
  h.Advance(2000);  // her teary gesture ends
  h.Click();
  h.ChooseMenuItem("mYappari");
  EXPECT_EQ(h.program().tocotte.Popupnosyurui, 0);
  EXPECT_EQ(h.MonitorLines().end()[-2], "21:00:03  ＜あなた＞" + p.menus.Caption("mYappari"));
  EXPECT_EQ(h.ui.quit_requests, 0);
}

}  // namespace
}  // namespace tocotte::testing
