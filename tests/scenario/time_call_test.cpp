// The time call, the countdown and the call-up window they open: set through her menus,
// announced a few seconds after they are due, answered by a click on the window; and the
// date and time questions.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "character/clock_face.h"
#include "character/toolbar.h"
#include "core/call_up_window.h"
#include "secretary/time_calls.h"
#include "speech/expression.h"
#include "tests/scenario/harness.h"

namespace tocotte::testing {
namespace {

namespace fs = std::filesystem;

// Drives the program through the harness's simulated clock, clicks and menu choices to check the
// countdown, the time call and the call-up window that both open. Each step sets a code on
// tocotte.Popupnosyurui, clicks her and chooses an item, then advances simulated time. It then
// reads her message, the chat monitor, the sound log, timer names and window state. Draws are
// queued with h.random.Push before the step that takes them, so every scripted line is fixed.
// kCountdownCall is the exact text each countdown announcement is expected to say, and several
// tests count it.
constexpr char kCountdownCall[] = "先ほど設定した時から1 分がたちましたあなた！   時間ですよーー！！！";

// The code set as a turn would leave it, a click on her, and the item chosen from the menu
// that pops up; the draws given are the next ones the program makes.
void Choose(Harness& h, int code, const std::string& item, std::initializer_list<int> draws = {}) {
  // The code must be in place before Click, because the click opens the menu belonging to the
  // current code; the draws are pushed after the click so they are taken while the chosen item is
  // handled.
  h.program().tocotte.Popupnosyurui = static_cast<Int16>(code);
  h.Click();
  for (int draw : draws) h.random.Push(draw);
  h.ChooseMenuItem(item);
}

// Lines of hers in the chat monitor that hold the text.
int Said(const Harness& h, const std::string& text) {
  // Every matching line counts, so repeated announcements of the same text add up; a substring
  // match leaves the timestamp and speaker tag in front of each monitor line unchecked.
  return static_cast<int>(std::count_if(h.MonitorLines().begin(), h.MonitorLines().end(),
                                        [&](const std::string& line) {
                                          return line.find(text) != std::string::npos;
                                        }));
}

bool Has(const std::vector<std::string>& log, const std::string& entry) {
  return std::find(log.begin(), log.end(), entry) != log.end();
}

std::string DefaultPicture(Harness& h) {
  // FindAsset resolves the fallback picture inside the program's folders, so tests compare full
  // path strings rather than the bare file name.
  return FindAsset(h.program().folders, "epuron.bmp").string();
}

// Gazou07.tcx with the pictures of the last two bands (18–21時, 21–24時).
void RegisterEveningPictures(Harness& h, const std::string& slot7, const std::string& slot8) {
  std::string lines;
  for (int slot = 1; slot <= 6; ++slot) lines += "\"\"\n";
  h.WriteFile("Gazou07.tcx", lines + "\"" + slot7 + "\"\n\"" + slot8 + "\"");
}

// The timer button kBar6 carries the countdown's remaining time in its tooltip, which several
// tests compare word for word.
std::string Tip(Harness& h) { return ToolbarToolTip(h.program(), ToolbarButton::kBar6); }

// The call is set for the hour already taken and the minute item chosen.
void ArmTimeCall(Harness& h, int hour, const std::string& minute_item) {
  // SetNowHour is written directly instead of through the hour menu, so the minute item under code
  // 12 arms the call at once; PemiruCallsuru running is the sign it is armed.
  h.program().tocotte.SetNowHour = static_cast<Int16>(hour);
  Choose(h, 12, minute_item);
  ASSERT_TRUE(h.program().TimerRunning("PemiruCallsuru"));
}

// Whether two frames share any pixel.
bool Overlap(const PixelRect& a, const PixelRect& b) {
  // Rectangles count as overlapping only when each starts before the other ends on both axes;
  // frames that merely touch, e.g. a.left + a.width == b.left, share no pixel.
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

struct TimeCallTest : ::testing::Test {
  // Every test in this fixture starts at 10:00:00, which the calls armed for 10時 and 11時 below
  // rely on.
  Harness h{"2026-12-12 10:00:00"};
  void SetUp() override { h.StartQuietly(); }
  Program& p() { return h.program(); }
};

TEST_F(TimeCallTest, AOneMinuteCountdownCallsThreeTimesAndOpensTheCallUpWindow) {
  h.WriteFile("Music07.tcx", "\"\"\n\"/songs/call.mid\"\n\"\"");
  // Code 3 with mTimerb asks how long to wait and leaves code 10, whose menu holds the minute
  // items chosen next.
  Choose(h, 3, "mTimerb", {1});
  EXPECT_EQ(h.Message(), "じゃあ、どれくらいたったら呼びましょうか？");
  EXPECT_EQ(p().tocotte.Popupnosyurui, 10);
  h.Advance(2000);
  h.Click();
  h.random.Push(1);
  h.ChooseMenuItem("m1pun");
  EXPECT_EQ(h.Message(), "それでは、１分したらお知らせしますね　タイマースタート！");
  // Face 4 with Bar6234Frag 0 is the running-countdown state; once the countdown ends the test
  // expects face 2 and flag 1 again.
  EXPECT_EQ(p().toolbar.Face(ToolbarButton::kBar6), 4);
  EXPECT_EQ(p().tocotte.Bar6234Frag, 0);
  EXPECT_EQ(Tip(h), "ぺみるちゃんタイマー設定　1分　あと約 1分程でお呼びします");

  // One tick to pass zero, then one announcing interval: 66.2 s.
  h.Advance(66100);
  EXPECT_EQ(Said(h, kCountdownCall), 0);
  // Emptying the sound log here means the check after the next step sees only the sounds of the
  // announcement.
  h.TakeSoundLog();
  h.Advance(100);
  EXPECT_EQ(h.Message(), kCountdownCall);
  EXPECT_EQ(Tip(h), "ぺみるちゃんタイマー設定時間です！");
  EXPECT_TRUE(Has(h.TakeSoundLog(), "chime 0 play"));  // no call voice is registered
  // The window is not opened together with the announcement; it is only expected one 100 ms step
  // later.
  EXPECT_FALSE(h.FormShown(kCallUpWindow));

  h.Advance(100);
  ASSERT_TRUE(h.FormShown(kCallUpWindow));
  EXPECT_EQ(h.Control(kCallUpWindow, kCallUpPicture).picture, DefaultPicture(h));
  EXPECT_TRUE(fs::is_regular_file(DefaultPicture(h)));
  EXPECT_EQ(p().call_up.form.caption, "時間でーーーす！！");
  // On the screen, clear of her.
  const PixelRect frame = h.ui.window_rects[kCallUpWindow];
  EXPECT_FALSE(Overlap(frame, h.ui.WindowRect(kMainWindow)));
  EXPECT_GE(frame.left, 0);
  EXPECT_LE(frame.top + frame.height, 800);

  // The theme is due 2 s after the window opens: at 1.9 s nothing has played, and 100 ms later
  // player 2 loads the file and plays it.
  h.Advance(1900);
  EXPECT_FALSE(Has(h.TakeSoundLog(), "song 2 play"));
  h.Advance(100);
  const auto song = h.TakeSoundLog();
  EXPECT_TRUE(Has(song, "song 2 file /songs/call.mid"));
  EXPECT_TRUE(Has(song, "song 2 play"));

  // Two more, 5.2 s apart; then the countdown stops by itself and the button comes back.
  h.Advance(5200 + 5200 - 2100);
  EXPECT_EQ(Said(h, kCountdownCall), 3);
  // One second after the third call both timers are expected stopped and the button back; the
  // further 20 s proves no fourth announcement follows.
  h.Advance(1000);
  EXPECT_FALSE(p().TimerRunning("PemiruTaima"));
  EXPECT_FALSE(p().TimerRunning("Zikandesu"));
  EXPECT_EQ(p().toolbar.Face(ToolbarButton::kBar6), 2);
  EXPECT_EQ(p().tocotte.Bar6234Frag, 1);
  EXPECT_EQ(Tip(h), "ぺみるちゃんタイマー設定　なし");
  h.Advance(20000);
  EXPECT_EQ(Said(h, kCountdownCall), 3);

  // This draw chooses which line the click on the picture brings; draw 1 gives the line checked
  // next, while draw 4 gives another one in a later test.
  h.random.Push(1);
  h.ClickControl(kCallUpWindow, kCallUpPicture);
  EXPECT_EQ(h.Message(), "くすくす　用事・・・忘れずに！");
  EXPECT_EQ(Said(h, "くすくす　用事・・・忘れずに！"), 1);
  EXPECT_FALSE(h.FormShown(kCallUpWindow));
  const auto closed = h.TakeSoundLog();
  // Clicking the picture is expected to close all three song players, not only player 2 that
  // played the theme.
  for (const char* player : {"song 1 close", "song 2 close", "song 3 close"}) {
    EXPECT_TRUE(Has(closed, player)) << player;
  }
}

TEST_F(TimeCallTest, WhileSheIsBusyACountdownStillStartsButTheCallTakesNoHourOrMinute) {
  // Starting an expression makes her busy: the countdown is still accepted and answered in the
  // bracketed form, but the hour and minute items that follow change nothing.
  StartExpression(p(), Expression::kNikottosuru);
  Choose(h, 10, "m1pun");
  EXPECT_EQ(h.Message(), "＜１分したらお知らせします＞");
  // end()[-2] is the monitor line just before her reply, which must hold the user's choice.
  EXPECT_NE(h.MonitorLines().end()[-2].find("＜あなた＞１分"), std::string::npos);
  EXPECT_TRUE(p().TimerRunning("PemiruTaima"));
  EXPECT_EQ(p().tocotte.TimerCount, 60);
  EXPECT_EQ(p().toolbar.Face(ToolbarButton::kBar6), 4);

  Choose(h, 11, "mAM7");
  // Neither the hour nor the code moved, so the hour item was ignored rather than half taken.
  EXPECT_EQ(p().tocotte.SetNowHour, 0);
  EXPECT_EQ(p().tocotte.Popupnosyurui, 11);
  Choose(h, 12, "m30punB");
  EXPECT_EQ(p().tocotte.SetNowMin, 0);
  EXPECT_FALSE(p().TimerRunning("PemiruCallsuru"));
  // Her message is still the countdown reply, showing the refused items said nothing of their own.
  EXPECT_EQ(h.Message(), "＜１分したらお知らせします＞");
}

TEST_F(TimeCallTest, TheTimerButtonTipCountsSecondsThenMinutesThenSaysItIsTime) {
  Choose(h, 10, "m1pun");
  h.Advance(15000);
  // Under a minute left the tip counts seconds: 60 - 15 = 45.
  EXPECT_EQ(Tip(h), "ぺみるちゃんタイマー設定　1分　あと 45秒でお呼びします");
  // A new countdown replaces the running one.
  h.Advance(2000);
  // Choosing a new countdown 17 s into the first one replaces it rather than running both.
  Choose(h, 10, "m3pun");
  h.Advance(30000);
  // Above a minute the tip gives rough minutes: 180 - 30 = 150 s reads as 約 2分.
  EXPECT_EQ(Tip(h), "ぺみるちゃんタイマー設定　3分　あと約 2分程でお呼びします");
  // 30 + 151 = 181 s is one second past the three-minute count, by which Zikandesu is expected to
  // be calling.
  h.Advance(151000);
  EXPECT_TRUE(p().TimerRunning("Zikandesu"));
  EXPECT_EQ(Tip(h), "ぺみるちゃんタイマー設定時間です！");
}

TEST(TimeCall, SetForSevenItRingsThreeTimesWithinSecondsAndNotAgainTheNextDay) {
  Harness h("2026-12-12 06:58:00");
  h.StartQuietly();
  Program& p = h.program();
  Choose(h, 3, "mCall", {1});
  // The question quotes the wall-clock time at which it was asked.
  EXPECT_EQ(h.Message(), "えっと・・・・・今6時58分ですけど・・・何時にお呼びしましょうか");
  h.Advance(2000);
  h.Click();
  h.random.Push(0);
  h.random.Push(2);
  h.ChooseMenuItem("mGozen");
  EXPECT_EQ(h.Message(), "えーと、午前中のいつ頃でしょう・・・？");
  h.Advance(2000);
  h.Click();
  EXPECT_EQ(h.ui.popups.back().y, -22);  // the hours open a little higher
  h.ChooseMenuItem("mAM7");
  EXPECT_EQ(h.Message(), "それでは、午前７時・・・何分にお呼びしましょうか？");
  // The hour is stored as soon as it is chosen, yet the call timer only starts once a minute is
  // chosen.
  EXPECT_EQ(p.tocotte.SetNowHour, 7);
  EXPECT_FALSE(p.TimerRunning("PemiruCallsuru"));
  h.Advance(2000);
  h.Click();
  h.ChooseMenuItem("m0funB");
  EXPECT_EQ(h.Message(), "分かりました　それでは、7時・・・ちょうどにお呼びしますね　あなた！");
  EXPECT_EQ(ClockToolTip(p), "ぺみるちゃんコール設定 7時0分");

  const std::string ring = "設定した時刻7時0分になりました　あなた！   時間ですよーー！！！";
  const LocalDateTime now = h.clock.Now();
  // Milliseconds to one millisecond before 07:00:00, from the wall clock: at 06:58:06.500 it is
  // (1*60 + 53)*1000 + 500 - 1 = 113499 ms.
  h.Advance(((59 - now.minute) * 60 + (59 - now.second)) * 1000 + (1000 - now.millisecond) - 1);
  EXPECT_EQ(Said(h, ring), 0);
  // The ring is expected within 6 s after the hour, matching the short delay before any
  // announcement.
  h.Advance(6000);
  EXPECT_EQ(Said(h, ring), 1);
  h.Advance(1000);
  EXPECT_TRUE(h.FormShown(kCallUpWindow));
  // 15 s more covers the other two rings; afterwards the call is disarmed and the clock tip says
  // none is set.
  h.Advance(15000);
  EXPECT_EQ(Said(h, ring), 3);
  EXPECT_FALSE(p.TimerRunning("PemiruCallsuru"));
  EXPECT_EQ(ClockToolTip(p), "ぺみるちゃんコール設定　なし");

  // Setting the wall clock to ten seconds before 7:00 on the following day checks the call does
  // not rearm: 30 s later there are still three rings.
  h.clock.SetLocalTime(ParseDateTime("2026-12-13 06:59:50"));
  h.Advance(30000);
  EXPECT_EQ(Said(h, ring), 3);
}

TEST_F(TimeCallTest, AMinuteChosenWithoutAnHourArmsTheCallForMidnight) {
  // Without the hour menu SetNowHour stays 0, so the minute item alone arms the call for 0:30.
  Choose(h, 12, "m30punB");
  EXPECT_EQ(h.Message(), "分かりました　それでは、0時・・・３０分にお呼びしますね　あなた！");
  EXPECT_EQ(p().tocotte.SetNowHour, 0);
  EXPECT_EQ(p().tocotte.SetNowMin, 30);
  EXPECT_EQ(ClockToolTip(p()), "ぺみるちゃんコール設定 0時30分");
}

TEST_F(TimeCallTest, WhileArmedTheWatchSleepsToTheNextMinuteYetALateTickStillRings) {
  ArmTimeCall(h, 10, "m10punB");
  const LocalDateTime wall = h.clock.Now();
  const Millis now = h.clock.MonotonicMs();
  // While armed, the watch may sleep until the next wall-clock minute: at 10:00:07.250 that is now
  // + (60 - 7)*1000 - 250 = now + 52750 ms.
  EXPECT_EQ(TimeCallWatchQuietUntil(p(), now),
            now + (60 - wall.second) * 1000 - wall.millisecond);

  // The program slept past the minute: the tick that comes late still finds it.
  h.clock.Advance(10 * 60 * 1000 + 2500);
  ASSERT_EQ(h.clock.Now().minute, 10);
  EXPECT_EQ(TimeCallWatchQuietUntil(p(), h.clock.MonotonicMs()), h.clock.MonotonicMs());
  // Advance(0) runs the due tick without moving time; it must still start Zikandesuyo although the
  // exact minute boundary passed unseen.
  h.Advance(0);
  EXPECT_TRUE(p().TimerRunning("Zikandesuyo"));
  // Once calling, the watch no longer asks to sleep at all.
  EXPECT_EQ(TimeCallWatchQuietUntil(p(), h.clock.MonotonicMs()), h.clock.MonotonicMs());
}

TEST(CallUpWindow, ThePictureFollowsTheBandAndAnOpenWindowOnlyTakesTheNewOne) {
  Harness h("2026-12-12 20:59:59");
  const std::string evening = h.FolderPath("evening.bmp").string();
  const std::string night = h.FolderPath("night.jpg").string();
  h.WriteFile("evening.bmp", "x");
  h.WriteFile("night.jpg", "x");
  RegisterEveningPictures(h, evening, night);
  // 20:59:59 falls in the 18–21時 band, so slot 7 is shown.
  ShowYobidasi(h.program());
  EXPECT_EQ(h.Control(kCallUpWindow, kCallUpPicture).picture, evening);
  EXPECT_TRUE(h.FormShown(kCallUpWindow));
  h.Advance(1000);
  h.ui.window_rects[kCallUpWindow].left = 5;  // the user moved it aside
  // One second later the hour is 21 and slot 8 applies; an open window takes the new picture and
  // is raised instead of being reopened.
  ShowYobidasi(h.program());
  EXPECT_EQ(h.Control(kCallUpWindow, kCallUpPicture).picture, night);
  EXPECT_EQ(h.ui.raised.back(), kCallUpWindow);
  EXPECT_EQ(h.ui.window_rects[kCallUpWindow].left, 5);  // not opened again
}

struct Fallback {
  const char* what;
  const char* slot8;  // a name in the program folder; "" for none
  bool folder;        // that name is a folder
};

TEST(CallUpWindow, AnEmptyBandOrAFileThatCannotBeReadShowsTheDefaultPicture) {
  // Each case runs in a fresh harness at 21:00, so only slot 8 is consulted: an empty name, a path
  // to no file and a directory must all fall back to the default picture.
  const Fallback cases[] = {
      {"empty slot", "", false}, {"missing file", "gone.bmp", false}, {"a folder", "pictures", true}};
  for (const Fallback& c : cases) {
    Harness h("2026-12-12 21:00:00");
    const std::string registered = *c.slot8 ? h.FolderPath(c.slot8).string() : "";
    // The folder case creates a real directory under the registered name, so the path exists but
    // is not a file.
    if (c.folder) fs::create_directory(registered);
    RegisterEveningPictures(h, "", registered);
    ShowYobidasi(h.program());
    EXPECT_EQ(h.Control(kCallUpWindow, kCallUpPicture).picture, DefaultPicture(h)) << c.what;
  }
}

TEST_F(TimeCallTest, DuringTheAutomaticExitTheWindowSaysGoodbyeAndPlaysNoCallTheme) {
  h.WriteFile("Music07.tcx", "\"\"\n\"/songs/call.mid\"\n\"\"");
  // With ZidouSyuuryou enabled the window shows its goodbye caption, and 3 s passes the 2 s point
  // at which the theme would otherwise start.
  p().SetTimerEnabled("ZidouSyuuryou", true);
  ShowYobidasi(p());
  EXPECT_EQ(p().call_up.form.caption, "そろそろソフトを終了します　おつかれさま・・・");
  h.TakeSoundLog();
  h.Advance(3000);
  EXPECT_FALSE(Has(h.TakeSoundLog(), "song 2 play"));
}

TEST_F(TimeCallTest, ClosedByItsFrameTheWindowStopsItsSongAndTheCallReopensIt) {
  h.WriteFile("Music07.tcx", "\"\"\n\"/songs/call.mid\"\n\"\"");
  Choose(h, 10, "m1pun");
  // 66300 ms is the moment the window opens, 100 ms after the first announcement.
  h.Advance(66300);
  ASSERT_TRUE(h.FormShown(kCallUpWindow));
  h.TakeSoundLog();
  h.CloseForm(kCallUpWindow);
  EXPECT_FALSE(h.FormShown(kCallUpWindow));
  // 2.5 s spans the theme's 2 s delay: closing stopped player 2, and no play follows.
  h.Advance(2500);
  const auto sounds = h.TakeSoundLog();
  EXPECT_TRUE(Has(sounds, "song 2 close"));
  EXPECT_FALSE(Has(sounds, "song 2 play"));
  // At 71.8 s the second announcement (due at 71.4 s) has come and has opened the window again.
  h.Advance(3000);
  EXPECT_EQ(Said(h, kCountdownCall), 2);
  EXPECT_TRUE(h.FormShown(kCallUpWindow));
}

// "鳴らさない" and both ways of turning the countdown off silence a call already calling.
TEST_F(TimeCallTest, TurningACallOffWhileItCallsSilencesIt) {
  const std::string ring = "設定した時刻10時0分になりました";
  // The fixture is already at 10:00, so a call for 10時0分 is due at once and its first ring comes
  // within 6 s.
  ArmTimeCall(h, 10, "m0funB");
  h.Advance(6000);
  ASSERT_EQ(Said(h, ring), 1);
  h.Advance(1000);
  // Code 11's mNarasanaie turns off a call that is already ringing: no second ring, and
  // Zikandesuyo is gone.
  Choose(h, 11, "mNarasanaie");
  h.Advance(20000);
  EXPECT_EQ(Said(h, ring), 1);
  EXPECT_FALSE(p().TimerRunning("Zikandesuyo"));

  struct Way {
    const char* what;
    std::function<void()> turn_off;
  };
  // Each way starts a new countdown; before holds the running total of announcements so every
  // round is measured from its own start.
  const Way ways[] = {
      {"呼ばない", [&] { Choose(h, 10, "mNarasanaid"); }},
      {"the timer button", [&] {
         OnToolbarPress(p(), ToolbarButton::kBar6, MouseButton::kLeft);
         OnToolbarRelease(p(), ToolbarButton::kBar6, MouseButton::kLeft);
       }},
  };
  for (const Way& way : ways) {
    const int before = Said(h, kCountdownCall);
    Choose(h, 10, "m1pun");
    h.Advance(66300);
    ASSERT_EQ(Said(h, kCountdownCall), before + 1) << way.what;
    h.Advance(1000);
    way.turn_off();
    h.Advance(20000);
    EXPECT_EQ(Said(h, kCountdownCall), before + 1) << way.what;
    EXPECT_EQ(p().toolbar.Face(ToolbarButton::kBar6), 2) << way.what;
    // Closing any window left open keeps the next round's checks independent of this one.
    if (h.FormShown(kCallUpWindow)) h.CloseForm(kCallUpWindow);
  }
}

// A counter run below zero by an earlier call (or one cut short) no longer cancels the next.
TEST_F(TimeCallTest, EveryNewCallIsAnnouncedThreeTimes) {
  // Both counters start below zero; each new call must still announce its full three times.
  p().tocotte.Yobidasukaisuu = -1;
  p().tocotte.Yobidasukaisuua = -1;
  ArmTimeCall(h, 10, "m0funB");
  h.Advance(2000);
  // The countdown is started while the time call is already ringing, so both announce in the same
  // span.
  Choose(h, 10, "m1pun");
  h.Advance(2000);
  EXPECT_TRUE(p().TimerRunning("PemiruCallsuru"));
  EXPECT_TRUE(p().TimerRunning("PemiruTaima"));
  h.Advance(80000);
  EXPECT_EQ(Said(h, "設定した時刻10時0分になりました"), 3);
  EXPECT_EQ(Said(h, kCountdownCall), 3);
}

TEST_F(TimeCallTest, ClickingAwayACountdownKeepsATimeCallSetForLater) {
  ArmTimeCall(h, 11, "m0funB");
  h.Advance(2000);
  Choose(h, 10, "m1pun");
  h.Advance(66300);
  ASSERT_TRUE(h.FormShown(kCallUpWindow));
  h.Advance(2000);
  // Draw 4 chooses the line checked next for the click on the picture.
  h.random.Push(4);
  h.ClickControl(kCallUpWindow, kCallUpPicture);
  EXPECT_EQ(h.Message(), "ふーーっ　何とか忘れずにお知らせできました");
  EXPECT_FALSE(h.FormShown(kCallUpWindow));
  EXPECT_FALSE(p().TimerRunning("PemiruTaima"));
  EXPECT_FALSE(p().TimerRunning("Zikandesu"));
  EXPECT_EQ(p().toolbar.Face(ToolbarButton::kBar6), 2);
  EXPECT_EQ(p().tocotte.Bar6234Frag, 1);
  // Dismissing the countdown's window leaves the separate 11:00 call armed.
  EXPECT_TRUE(p().TimerRunning("PemiruCallsuru"));
  EXPECT_EQ(ClockToolTip(p()), "ぺみるちゃんコール設定 11時0分");
  h.Advance(20000);
  EXPECT_EQ(Said(h, kCountdownCall), 1);
}

TEST_F(TimeCallTest, ClickingAwayATimeCallKeepsACountdownRunning) {
  Choose(h, 10, "m3pun");
  h.Advance(2000);
  ArmTimeCall(h, 10, "m0funB");
  h.Advance(6000);
  ASSERT_TRUE(h.FormShown(kCallUpWindow));
  h.Advance(2000);
  h.ClickControl(kCallUpWindow, kCallUpPicture);
  // Dismissing the time call's window ends only that call; the countdown keeps its timer, face and
  // tip.
  EXPECT_FALSE(p().TimerRunning("Zikandesuyo"));
  EXPECT_FALSE(p().TimerRunning("PemiruCallsuru"));
  EXPECT_TRUE(p().TimerRunning("PemiruTaima"));
  EXPECT_EQ(p().toolbar.Face(ToolbarButton::kBar6), 4);
  // 2 + 6 + 2 = 10 s into the three-minute countdown, 170 s remain, which reads as 約 2分.
  EXPECT_EQ(Tip(h), "ぺみるちゃんタイマー設定　3分　あと約 2分程でお呼びします");
}

struct Question {
  const char* at;
  const char* item;
  int draw;
  const char* line;
  // Only the 4時 case is expected to play the first voice.
  bool ohayou;  // the line plays "おはよう"
};

TEST(ClockQuestions, SheTellsTheDateOrTheTimeInTheWordsOfTheHour) {
  const Question questions[] = {
      {"2026-12-12 10:05:00", "mKyounohiduke", 1, "今日の日付は・・・12月12日土曜日です", false},
      {"2026-12-12 03:59:00", "mImahananzi", 3, "3時59分です　眠いよーー", false},
      {"2026-12-12 04:00:00", "mImahananzi", 0, "・・・ええっと・・・・・4時0分です　おはようございます", true},
      {"2026-12-12 20:07:00", "mImahananzi", 2, "ただ今の時刻は･･･20時7分でーーす", false},
  };
  for (const Question& q : questions) {
    Harness h(q.at);
    // Koe07.tcx gets 25 comma-separated fields with only the first naming a file, so voice 1 is
    // the only one that can play.
    std::string voices = "\"/voices/ohayou.wav\"";
    for (int field = 2; field <= 25; ++field) voices += ",\"\"";
    h.WriteFile("Koe07.tcx", voices);
    h.StartQuietly();
    h.TakeSoundLog();
    // Code 147 offers the date and time items; the draw picks the wording, and the hour picks the
    // words around the time.
    Choose(h, 147, q.item, {q.draw});
    EXPECT_EQ(h.Message(), q.line) << q.at;
    // The line before her answer must carry the caption of the item that was asked.
    const std::string& asked = h.MonitorLines().end()[-2];
    EXPECT_NE(asked.find(h.program().menus.Caption(q.item)), std::string::npos) << asked;
    EXPECT_EQ(Has(h.TakeSoundLog(), "voice 1 play"), q.ohayou) << q.at;
    // After answering, the code is back at 0, so no follow-up menu is offered.
    EXPECT_EQ(h.program().tocotte.Popupnosyurui, 0);
  }
}

}  // namespace
}  // namespace tocotte::testing
