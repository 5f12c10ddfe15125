// Her manners on a shared desktop: quiet hours, quiet while a fullscreen program is in front,
// calls told by a desktop notice while her windows cannot reach the user, starting in the tray
// at login, and her own settings kept in her own file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "character/toolbar.h"
#include "core/call_up_window.h"
#include "core/schedule_book.h"
#include "secretary/call_notices.h"
#include "tests/scenario/harness.h"

namespace tocotte::testing {
namespace {

int Plays(const std::vector<std::string>& log) {
  return static_cast<int>(std::count_if(log.begin(), log.end(), [](const std::string& entry) {
    return entry.ends_with(" play");
  }));
}

// A one-minute countdown, set through her menu; its first call comes 66.2 s later.
void StartOneMinuteCountdown(Harness& h) {
  h.program().tocotte.Popupnosyurui = 10;
  h.Click();
  h.random.Push(1);
  h.ChooseMenuItem("m1pun");
}

// Her settings menu, opened as her "settings" turn opens it, and an item chosen from it (or
// from one of its submenus).
void ChooseSetting(Harness& h, const std::string& item) {
  h.program().tocotte.Popupnosyurui = 57;
  h.Click();
  h.ChooseMenuItem(item);
  h.Advance(2000);
}

struct QuietTimes : ::testing::Test {
  Harness h{"2026-12-12 23:30:00"};
  Program& p() { return h.program(); }
};

TEST_F(QuietTimes, InQuietHoursACallShowsAndIsToldButMakesNoSound) {
  h.WriteFile("Music07.tcx", "\"\"\n\"/songs/call.mid\"\n\"\"");
  h.StartQuietly();
  ChooseSetting(h, "mQuiet2307");
  EXPECT_NE(h.ReadFile("Preferences.txt").value_or("").find("QuietHours=23:00-07:00"),
            std::string::npos);
  ASSERT_TRUE(p().preferences.quiet_hours);
  h.TakeSoundLog();
  StartOneMinuteCountdown(h);
  h.Advance(66'300 + 2'100);
  EXPECT_TRUE(h.FormShown(kCallUpWindow)) << "calls still show";
  EXPECT_EQ(Plays(h.TakeSoundLog()), 0) << "no chime, voice or theme song";
  // She is on the screen, yet quiet: the call is also told by the desktop, once.
  h.Advance(10'400);
  ASSERT_EQ(h.notifications.notices.size(), 1u);
  EXPECT_EQ(h.notifications.notices[0].title, "ぺみるちゃんタイマー");
  EXPECT_EQ(h.notifications.notices[0].action_key, "call-up");
  h.ClickControl(kCallUpWindow, kCallUpPicture);

  // Past the quiet hours the next call is heard.
  h.clock.SetLocalTime(ParseDateTime("2026-12-13 07:00:10"));
  StartOneMinuteCountdown(h);
  h.Advance(66'300 + 2'100);
  EXPECT_GT(Plays(h.TakeSoundLog()), 0);
  EXPECT_EQ(h.notifications.notices.size(), 1u) << "seen and not quiet: no notice";
}

TEST_F(QuietTimes, BehindAFullscreenProgramACallIsANoticeAndHerWindowsWaitForItToLeave) {
  h.StartQuietly();
  StartOneMinuteCountdown(h);
  TrayModeEnter(p());
  ASSERT_FALSE(h.FormShown(kMainWindow));
  OnFullscreenInFront(p(), true);
  h.TakeSoundLog();
  h.Advance(66'300);
  ASSERT_FALSE(h.FormShown(kMainWindow));
  h.Advance(5'300);
  EXPECT_FALSE(h.FormShown(kMainWindow));
  EXPECT_FALSE(h.FormShown(kCallUpWindow));
  EXPECT_EQ(Plays(h.TakeSoundLog()), 0);
  ASSERT_EQ(h.notifications.notices.size(), 1u) << "two rings, one call, one notice";
  EXPECT_NE(h.notifications.notices[0].body.find("分がたちました"), std::string::npos);

  OnFullscreenInFront(p(), false);
  EXPECT_TRUE(h.FormShown(kMainWindow));
  EXPECT_TRUE(h.FormShown(kCallUpWindow)) << "the call still rings";
}

TEST_F(QuietTimes, WithoutANotificationServiceOrWithTheSwitchOffHerWindowsComeAtOnce) {
  struct Case {
    bool service;
    bool quiet_switch;
  };
  for (const Case c : {Case{false, true}, Case{true, false}}) {
    Harness run{"2026-12-12 10:00:00"};
    run.notifications.service = c.service;
    run.StartQuietly();
    run.program().preferences.quiet_when_fullscreen = c.quiet_switch;
    StartOneMinuteCountdown(run);
    TrayModeEnter(run.program());
    OnFullscreenInFront(run.program(), true);
    run.TakeSoundLog();
    run.Advance(66'300 + 200);
    EXPECT_TRUE(run.FormShown(kMainWindow)) << c.service << c.quiet_switch;
    EXPECT_TRUE(run.FormShown(kCallUpWindow)) << c.service << c.quiet_switch;
    // Covered, the call is told by a notice too, where there is a service; sound only when
    // the user did not ask for quiet.
    EXPECT_EQ(run.notifications.notices.size(), c.service ? 1u : 0u);
    EXPECT_EQ(Plays(run.TakeSoundLog()) > 0, !c.quiet_switch);
  }
}

TEST_F(QuietTimes, AFullscreenProgramStopsHerSongAndHerIdleTalk) {
  h.StartQuietly();
  p().ports.sound.SetFileName({PlayerBank::kThemeSong, 1}, "/songs/a.mid");
  p().ports.sound.Command({PlayerBank::kThemeSong, 1}, SoundCommand::kPlay);
  h.TakeSoundLog();
  OnFullscreenInFront(p(), true);
  EXPECT_EQ(h.TakeSoundLog(), std::vector<std::string>{"song 1 stop"});

  // The draw that has her offer a book, with and without the program in front.
  for (const bool covered : {true, false}) {
    OnFullscreenInFront(p(), covered);
    h.Advance(30'000);
    ASSERT_EQ(h.Message(), "");
    h.random.Push(59);
    h.random.Push(0);
    p().SetTimerEnabled("Kmabatakisuru", true);
    h.Advance(2'000);
    p().SetTimerEnabled("Kmabatakisuru", false);
    EXPECT_EQ(h.Message().empty(), covered) << h.Message();
  }
}

TEST(CallNotices, InTheTrayAScheduleCallsNoticeOpensTheBookAtItsEntry) {
  Harness h("2026-12-12 09:10:00");  // a Saturday
  std::string times;
  for (int line = 0; line < 77; ++line) times += (line == (3 - 1) * 7 + (7 - 1) ? "9,11" : "55,99") + std::string("\n");
  h.WriteFile("schtime.tcx", times);
  h.StartQuietly();
  TrayModeEnter(h.program());
  h.Advance(67'000);
  ASSERT_EQ(h.notifications.notices.size(), 1u);
  const DesktopNotice notice = h.notifications.notices[0];
  EXPECT_EQ(notice.title, "スケジュール");
  EXPECT_EQ(notice.action_key, "schedule 3");
  // The call brings her out as ever; the user answers it, and later clicks the notice.
  ASSERT_TRUE(h.FormShown(kCallUpWindow));
  h.ClickControl(kCallUpWindow, kCallUpPicture);
  h.CloseForm(kScheduleWindow);
  TrayModeEnter(h.program());
  OnNoticeAction(h.program(), notice.action_key);
  EXPECT_TRUE(h.FormShown(kMainWindow));
  ASSERT_TRUE(h.FormShown(kScheduleWindow));
  EXPECT_EQ(h.Control(kScheduleWindow, "List1").list_index, 2);
}

TEST(StartInTray, StartedAtLoginWithTheSwitchOnSheWaitsInTheTray) {
  for (const bool at_login : {false, true}) {
    Harness h("2026-12-12 09:00:00");
    h.WriteFile("Preferences.txt", "StartInTrayAtLogin=1");
    h.program().started_at_login = at_login;
    h.Start();
    EXPECT_EQ(h.program().main.TaskTrayFrag == 1, at_login);
    EXPECT_EQ(h.FormShown(kChatWindow), !at_login);
    EXPECT_TRUE(h.ui.tray_tip.has_value());
  }
}

TEST(OwnSettings, EachChoiceIsKeptInHerFileAndTickedInHerMenu) {
  Harness h("2026-12-12 09:00:00");
  h.WriteFile("Preferences.txt", "Future=1");
  h.StartQuietly();
  ChooseSetting(h, "mHerSize200");
  ChooseSetting(h, "mQuietFullscreen");
  ChooseSetting(h, "mStartInTray");
  const std::string file = h.ReadFile("Preferences.txt").value_or("");
  for (const char* line : {"HerSize=200", "QuietWhenFullscreen=0", "StartInTrayAtLogin=1", "Future=1"}) {
    EXPECT_NE(file.find(line), std::string::npos) << line << " in " << file;
  }
  EXPECT_TRUE(h.program().menus.Checked("mHerSize200"));
  EXPECT_FALSE(h.program().menus.Checked("mHerSize100"));
  EXPECT_FALSE(h.program().menus.Checked("mQuietFullscreen"));
  EXPECT_TRUE(h.program().menus.Checked("mStartInTray"));
  EXPECT_TRUE(h.program().menus.Checked("mQuietNone"));
}

}  // namespace
}  // namespace tocotte::testing
