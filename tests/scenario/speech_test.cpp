// How she speaks and feels: the hourly signal, her voices, the apology and her mood under
// the chest clicks, quiet mode, and clicks on her speech area.
#include <gtest/gtest.h>

#include "character/chest.h"
#include "character/pointer.h"
#include "speech/speech.h"
#include "speech/status_text.h"
#include "tests/scenario/harness.h"

namespace tocotte::testing {
namespace {

// Counts exact matches only, so an entry that merely contains the text is not counted.
int Count(const std::vector<std::string>& log, const std::string& entry) {
  return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

// Keeps the matching lines in their original order, found by substring anywhere in the line.
std::vector<std::string> LinesWith(const std::vector<std::string>& lines, const std::string& part) {
  std::vector<std::string> found;
  for (const std::string& line : lines) {
    if (line.find(part) != std::string::npos) found.push_back(line);
  }
  return found;
}

// Worked timeline: 29.5 s after 23:59:50 is 0:00:19.5, so only the 0:00:05 tick has fired while
// she is free. The next 40 s reach 0:00:59.5 and cover the 0:00:20 tick, skipped because she is
// busy, plus 0:00:35 and 0:00:50. That gives three announcements and three chimes.
TEST(TimeSignal, MidnightIsAnnouncedAtEveryFreeTickOfMinuteZeroFromRowZero) {
  Harness h("2026-12-12 23:59:50");
  h.Start();  // the watch ticks 15 s after start: 0:00:05, 0:00:20, 0:00:35, 0:00:50
  // Saturday's weekday topic would otherwise speak into the scenario 14 s after start.
  h.program().SetTimerEnabled("Donnasyuudattaka", false);
  // Empties the sound log gathered during start-up, so the chime count below covers only the
  // ticks.
  h.TakeSoundLog();
  h.Advance(29500);
  // Busy at the second tick: that one is skipped.
  h.program().SetTimerEnabled("Syaberi1", true);
  h.Advance(40000);
  const auto said = LinesWith(h.MonitorLines(), "午前０時");
  EXPECT_EQ(said.size(), 3u);
  for (const std::string& line : said) EXPECT_TRUE(line.starts_with("0:00:")) << line;
  EXPECT_EQ(Count(h.sound.log, "chime 0 play"), 3);
  // Minute 1: the watch still grants and pleases her, but says nothing.
  h.program().tocotte.PemirunoKigen = 500;
  // These 15 s reach 0:01:14.5 and include the 0:01:05 tick, which adds exactly 10 to her mood
  // (500 to 510) without a new announcement.
  h.Advance(15000);
  EXPECT_EQ(LinesWith(h.MonitorLines(), "午前０時").size(), 3u);
  EXPECT_EQ(h.program().tocotte.PemirunoKigen, 510);
}

TEST(TimeSignal, SheClosesHerBookAndTheWindowComesBack) {
  Harness h("2026-12-12 06:59:50");
  h.Start();
  h.Settle();
  Program& p = h.program();
  p.SetTimerEnabled("Khonwoyomu", true);
  h.ui.show_states["Tocotte"] = WindowShowState::kMinimized;
  h.ui.visible_windows.erase("ChatMonitor");
  h.Advance(13200);  // the first tick, at 7:00:05
  EXPECT_NE(h.Message().find("午前７時"), std::string::npos);
  EXPECT_TRUE(p.TimerRunning("Honwotoziru"));
  EXPECT_EQ(h.ui.show_states["Tocotte"], WindowShowState::kNormal);
  EXPECT_TRUE(h.ui.IsWindowVisible("ChatMonitor"));
}

TEST(TimeSignal, OffAtStartTheWatchNeverRuns) {
  Harness h("2026-12-12 06:59:50");
  // The settings file is written before Start so that start-up reads it; the time signal has to be
  // off from the first moment, not switched off later.
  h.WriteFile("User07.tcx",
              "\"あなた\",\"\",0,1,0,1000,0,12000,3000,9,\"65535\",\"False\",\"False\",\"IPAPGothic\","
              ",,,,,,,,,,0,,\"\",0,0,0");
  h.Start();
  h.Advance(60000);
  EXPECT_FALSE(h.program().TimerRunning("Osirase"));
  EXPECT_TRUE(LinesWith(h.MonitorLines(), "午前７時").empty());
}

TEST(Voices, PlayTheirOwnRegisteredFileOnlyWhenSheCanBeHeard) {
  Harness h;
  std::string voices;
  // Registers 24 voice files named by their position, plus a trailing empty field, so the file
  // that plays shows which slot a voice uses.
  for (int n = 1; n <= 24; ++n) voices += "\"/v/" + std::to_string(n) + ".wav\",";
  h.WriteFile("Koe07.tcx", voices + "\"\"");
  h.Start();
  Program& p = h.program();
  h.TakeSoundLog();
  PlayVoice(p, Voice::kHai);
  // Hai uses slot 10, and playing runs four steps in a fixed order: set the file, open, prev,
  // play.
  EXPECT_EQ(h.TakeSoundLog(), (std::vector<std::string>{"voice 10 file /v/10.wav", "voice 10 open",
                                                        "voice 10 prev", "voice 10 play"}));
  struct Silence {
    const char* why;
    void (*set)(Harness&);
  };
  // Each condition gets its own fresh Harness, so one silence cannot carry over into the next
  // case.
  const Silence silences[] = {
      {"in the tray", [](Harness& h) { h.program().main.TaskTrayFrag = 1; }},
      {"minimised", [](Harness& h) { h.ui.show_states["Tocotte"] = WindowShowState::kMinimized; }},
      {"sounds off", [](Harness& h) { h.program().main.KoukaonFrag = 0; }},
      {"nothing registered", [](Harness& h) { h.program().tocotte.W[10] = Value(""); }},
  };
  for (const Silence& silence : silences) {
    SCOPED_TRACE(silence.why);
    Harness quiet;
    quiet.WriteFile("Koe07.tcx", voices + "\"\"");
    quiet.Start();
    quiet.TakeSoundLog();
    silence.set(quiet);
    PlayVoice(quiet.program(), Voice::kHai);
    EXPECT_TRUE(quiet.TakeSoundLog().empty());
  }
}

TEST(Mood, StatusGrowsWithTheStartCount) {
  const std::pair<int, const char*> cases[] = {
      {0, "初対面"},
      {9, "お名前は覚えたようです"},
      {10, "このパスワードを作者にメールすると、初心者ユーザーに認定されます！　Password:はじめましてよろしく"},
      {99, "上級者ユーザー"},
      {100, "祝！１００回目の起動です☆　記念のパスワードをどうぞ（＾＾　Password:いつもありがとうね"},
      {101, "ぺみるちゃんとツーカーの仲になる"},
      {1000, "ぺみるちゃん萌え萌え状態"},
  };
  for (const auto& [count, status] : cases) EXPECT_EQ(StatusText(count), status) << count;
}

// Worked numbers: the apology adds 50 (-1000 to -950) even though the pouting gate refuses.
// Recovery then adds 1 per second: 1029 s brings -950 to 79, one more second gives 80, and it
// stops at 1000, where KigenCount is no longer running.
TEST(Mood, AnApologyBringsHerBackSlowlyEvenWhenSheDoesNotAnswer) {
  Harness h;
  h.Start();
  h.Settle();
  Program& p = h.program();
  p.SetTimerEnabled("Osirase", false);  // its grants would please her too
  p.SetTimerEnabled("Donnasyuudattaka", false);  // and so would Saturday's weekday topic
  p.tocotte.PemirunoKigen = -1000;
  p.SetTimerEnabled("Punpunsuru", true);  // busy pouting: the gate refuses
  h.Click();
  ASSERT_EQ(h.ui.popups.back().items.front().caption, "ごめんね");
  h.ChooseMenuItem("mGomenne");
  EXPECT_EQ(p.tocotte.PemirunoKigen, -950);
  h.Advance(1029000);
  EXPECT_EQ(p.tocotte.PemirunoKigen, 79);
  h.Advance(1000);
  EXPECT_EQ(p.tocotte.PemirunoKigen, 80);
  h.Advance(1000000);
  EXPECT_EQ(p.tocotte.PemirunoKigen, 1000);
  EXPECT_FALSE(p.TimerRunning("KigenCount"));
}

TEST(Mood, AskingWhySheIsAngryMakesItWorse) {
  Harness h;
  h.Start();
  h.Settle();
  Program& p = h.program();
  p.tocotte.PemirunoKigen = -500;
  h.Click();
  h.ChooseMenuItem("mNandeOkoruno");
  // The gate's +10 comes first, then the question costs 200.
  EXPECT_EQ(p.tocotte.PemirunoKigen, -500 + 10 - 200);
  // The last monitor line is followed by one more, so end()[-2] is the user's line; cutting at "＜"
  // drops the timestamp.
  EXPECT_EQ(h.MonitorLines().end()[-2].substr(h.MonitorLines().end()[-2].find("＜")),
            "＜あなた＞何で怒るの？");
}

TEST(Mood, ChestClicksCostHerMood) {
  struct Case {
    // mood is the value before the click, a is the first random draw, and after is the expected
    // mood.
    int mood, a, after;
  };
  const Case cases[] = {
      {900, 1, 660},   // startled: +10 for the gate, −250
      {900, 6, 110},   // hurt: −800
      {500, 6, 0},     // … never below 0
      {900, 7, 910},   // pleading: no cost
      {-900, 0, -1000},  // sulking: −450, floor −1000
      {79, 0, -161},   // the gate's +10 comes first: 89 is not sulking
      {60, 0, -380},
  };
  // Each case starts a new Harness so that mood and random queues stay separate between rows.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mood) + " a=" + std::to_string(c.a));
    Harness h;
    h.Start();
    h.Settle();
    Program& p = h.program();
    p.tocotte.PemirunoKigen = static_cast<Int16>(c.mood);
    h.random.Push(c.a);
    // The second pushed value is the next random draw after a.
    h.random.Push(2);
    ChestMouseDown(p, MouseButton::kLeft);
    EXPECT_EQ(p.tocotte.PemirunoKigen, c.after);
    EXPECT_FALSE(h.Message().empty());
    EXPECT_EQ(p.talk.DousaFrag, 0);
  }
}

TEST(Mood, QuietModeIsSetWithAReplyOrANoteWhenSheIsBusy) {
  Harness h("2026-12-12 10:00:00");
  h.Start();
  h.Settle();
  Program& p = h.program();
  // Queued draw 0 picks the reply checked below.
  h.random.Push(0);
  p.OnMenuItemChosen("mSizuka");
  EXPECT_EQ(p.main.OtonasiiFrag, 1);
  EXPECT_EQ(h.Message(), "了解しました　静かにしていますね・・・☆");
  EXPECT_EQ(h.MonitorLines().end()[-2], "10:00:01  ＜あなた＞普段は静かにしてくれる？");

  // With Warai running she is busy, so the change is reported as a bracketed note instead of a
  // spoken reply.
  p.SetTimerEnabled("Warai", true);
  p.OnMenuItemChosen("mTokidokihanasu");
  EXPECT_EQ(p.main.OtonasiiFrag, 0);
  EXPECT_EQ(h.Message(), "＜ぺみるちゃんを、時々話すように設定しました・・・＞");
}

TEST(SpeechArea, AClickOffersTheMenuOfTheLineWhereverSheIs) {
  Harness h;
  h.Start();
  h.Settle();
  Program& p = h.program();
  p.tocotte.Popupnosyurui = 57;
  // The popup appears at the click's own coordinates, and its first item comes from the line
  // currently shown (57).
  MessageMouseDown(p, MouseButton::kLeft, 120, 140);
  ASSERT_EQ(h.ui.popups.size(), 1u);
  EXPECT_EQ(h.ui.popups.back().items.front().name, "mNarasu");
  EXPECT_EQ(h.ui.popups.back().x, 120);
  EXPECT_EQ(h.ui.popups.back().y, 140);
  EXPECT_EQ(p.tocotte.KaiwaCount, 8);
  // The honorific question is answered on her, not on her words.
  p.tocotte.Popupnosyurui = 58;
  MessageMouseDown(p, MouseButton::kLeft, 120, 140);
  EXPECT_EQ(h.ui.popups.size(), 1u);
}

}  // namespace
}  // namespace tocotte::testing
