// The weekly schedule book: editing in its window and what reaches its two files, the call at
// an entry's time (the eleventh ends the program), the questions about it, and its files kept
// safe: untouched ones stay byte for byte, damaged ones are kept aside.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "character/toolbar.h"
#include "core/cp932.h"
#include "core/file_io.h"
#include "core/record_format.h"
#include "secretary/schedule.h"
#include "tests/scenario/harness.h"

namespace tocotte::testing {
namespace {

// 2026-12-12 is a Saturday (weekday 7), the 13th a Sunday (1).
constexpr int kSunday = 1, kMonday = 2, kTuesday = 3, kWednesday = 4, kSaturday = 7;

// One plan for WriteBook. The weekday runs 1 to 7 from Sunday, as the constants above give, and
// the entry runs from 1 to 11. The time is copied into schtime.tcx as the raw line, so a test can
// put quoted or malformed times there. The text defaults to empty, so a plan may give only a time.
struct Planned {
  int weekday;
  int entry;
  std::string time;  // a line of schtime.tcx, "7,30"
  std::string text = "";
};

// Lines of the files, 0-based: schtime.tcx has seven lines (Sunday first) per entry; sch.tcx
// has a block per day from Monday, the day's marker before each text.
std::size_t TimeLine(int weekday, int entry) { return (entry - 1) * 7 + (weekday - 1); }
// Monday is block 0 through Saturday at block 5, and Sunday is last at block 6. Each block holds
// 23 lines: twelve markers with the day's eleven texts between them, so text e sits at 2*(e-1)+1.
// For example, Tuesday entry 5 gives 1*23+8+1 = 32, and Saturday entry 5 gives 5*23+9 = 124.
std::size_t TextLine(int weekday, int entry) {
  const int block = weekday == kSunday ? 6 : weekday - 2;
  return block * 23 + 2 * (entry - 1) + 1;
}

// Every line gets an LF, the last one too, so the written files end with a line break.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// 77 lines are eleven entries of seven days. "55,99" fills every slot a plan does not set, and a
// later plan for the same slot overwrites an earlier one.
std::vector<std::string> TimeLines(const std::vector<Planned>& plans) {
  std::vector<std::string> times(77, "55,99");
  for (const Planned& plan : plans) times[TimeLine(plan.weekday, plan.entry)] = plan.time;
  return times;
}

// Seven days of twelve markers and eleven empty texts give 7*23 = 161 lines, the count the tests
// check after a rewrite.
std::vector<std::string> TextLines(const std::vector<Planned>& plans) {
  const char* days[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
  std::vector<std::string> texts;
  for (const char* day : days) {
    for (int entry = 0; entry <= 11; ++entry) {
      texts.push_back(std::string("[") + day + "]");
      if (entry < 11) texts.emplace_back();
    }
  }
  // Only slots named by a plan change; a plan without text writes an empty string where one
  // already stands.
  for (const Planned& plan : plans) texts[TextLine(plan.weekday, plan.entry)] = plan.text;
  return texts;
}

// Both files are written before the program starts, so its first read sees this exact book.
void WriteBook(Harness& h, const std::vector<Planned>& plans) {
  h.WriteFile("schtime.tcx", Joined(TimeLines(plans)));
  h.WriteFile("sch.tcx", Joined(TextLines(plans)));
}

// A missing file reads as no lines rather than failing the test outright.
std::vector<std::string> FileLines(const Harness& h, const std::string& name) {
  return SplitLines(h.ReadFile(name).value_or(""));
}

// Raw bytes are compared with no decoding. A missing file yields "(none)", so it can never match
// expected file contents.
std::string Bytes(const Harness& h, const std::string& name) {
  return ReadFileBytes(h.FolderPath(name)).value_or("(none)");
}

// Binary mode writes CR LF and non-CP932 bytes exactly as given. The temporary stream closes at
// the end of the statement, before the program reads the file.
void PutBytes(const Harness& h, const std::string& name, const std::string& bytes) {
  std::ofstream(h.FolderPath(name), std::ios::binary) << bytes;
}

// A full left click on the second toolbar button: press, then release. The tests use it both to
// bring the book out and to put it away.
void ToggleBookButton(Harness& h) {
  OnToolbarPress(h.program(), ToolbarButton::kBar2, MouseButton::kLeft);
  OnToolbarRelease(h.program(), ToolbarButton::kBar2, MouseButton::kLeft);
}

// Hours and minutes come from two labels joined with ":". Minutes are not padded, so nine o'clock
// reads "9:0".
std::string ShownTime(const Harness& h) {
  return h.Control(kScheduleWindow, "Label3").text + ":" + h.Control(kScheduleWindow, "Label5").text;
}

// Sends only the mouse-up, ending a hold that MouseDownOn began, without a second press.
void Release(Harness& h, const std::string& control) {
  h.program().OnFormEvent({.kind = FormEventKind::kMouseUp, .form = kScheduleWindow, .control = control});
}

// The size check comes first so the offset given to compare cannot wrap below zero.
bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Whether two frames share any pixel.
bool Overlap(const PixelRect& a, const PixelRect& b) {
  // The edges are half-open: frames that only touch, where a.left + a.width == b.left, do not
  // count as overlapping.
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

TEST(ScheduleBook, TheEditAreaIsStoredIntoItsOwnDayAndEntryWhenLeft) {
  Harness h("2026-12-12 09:00:00");
  // The same time on two days, so a write to the wrong day would show up in either file.
  WriteBook(h, {{kTuesday, 5, "10,30", "会議"}, {kSaturday, 5, "10,30", "散歩"}});
  h.StartQuietly();
  ToggleBookButton(h);
  ASSERT_TRUE(h.FormShown(kScheduleWindow));
  // Beside her, clear of her and of the chat window that stands on her left.
  const PixelRect book = h.ui.window_rects[kScheduleWindow];
  EXPECT_FALSE(Overlap(book, h.ui.WindowRect(kMainWindow)));
  EXPECT_FALSE(Overlap(book, h.ui.WindowRect(kChatWindow)));
  EXPECT_EQ(h.Control(kScheduleWindow, "Label1").text, "土曜");
  EXPECT_EQ(h.Control(kScheduleWindow, "List1").rows()[4], "05. 10時30分\t予定：散歩");
  // Taken before any edit, to show that changing only a time leaves the text file's bytes alone.
  const std::string texts_before = Bytes(h, "sch.tcx");

  // Wednesday's third entry set to the current time, 9:00, and stored by the next tab.
  h.ClickControl(kScheduleWindow, "Command17", 3);
  EXPECT_EQ(h.Control(kScheduleWindow, "ScdlMark").back_color, 0x00FFFFu);
  // Rows are 0-based, so row 2 is the third entry.
  h.SelectRow(kScheduleWindow, "List1", 2);
  // On an unset time, plus starts from the clock, and the clock here reads 09:00:00.
  h.ClickControl(kScheduleWindow, "Command12");
  EXPECT_EQ(ShownTime(h), "9:0");
  EXPECT_EQ(h.Control(kScheduleWindow, "List1").rows()[2], "03. 9時0分\t予定：");
  // Leaving Wednesday for another day tab is what stores its entry. The stored fields come back
  // quoted.
  h.ClickControl(kScheduleWindow, "Command17", 4);
  std::vector<std::string> times = FileLines(h, "schtime.tcx");
  ASSERT_EQ(times.size(), 77u);
  // Index 17 is TimeLine(kWednesday, 3) = (3-1)*7 + (4-1).
  EXPECT_EQ(times[17], "\"9\",\"0\"");
  // Every other line must equal what WriteBook put there, so the store touched one line only.
  std::vector<std::string> expected = TimeLines({{kTuesday, 5, "10,30"}, {kSaturday, 5, "10,30"}});
  expected[17] = "\"9\",\"0\"";
  EXPECT_EQ(times, expected);
  EXPECT_EQ(Bytes(h, "sch.tcx"), texts_before) << "no text changed";

  // "CL" on Tuesday's fifth entry clears that one and nothing else.
  h.ClickControl(kScheduleWindow, "Command17", 2);
  // Selecting the row loads its text into the edit box, and that is the entry Command14 then
  // clears.
  h.SelectRow(kScheduleWindow, "List1", 4);
  EXPECT_EQ(h.Control(kScheduleWindow, "Text1").text, "会議");
  h.ClickControl(kScheduleWindow, "Command14");
  EXPECT_EQ(h.Message(), "＜予定をクリアしました＞");
  times = FileLines(h, "schtime.tcx");
  EXPECT_EQ(times[TimeLine(kTuesday, 5)], "55,99");
  EXPECT_EQ(times[TimeLine(kSaturday, 5)], "10,30");
  EXPECT_EQ(times[17], "\"9\",\"0\"");
  const std::vector<std::string> texts = FileLines(h, "sch.tcx");
  EXPECT_EQ(texts[TextLine(kTuesday, 5)], "");
  EXPECT_EQ(texts[TextLine(kSaturday, 5)], "散歩");
  // A short advance lets the list redraw before its row is read.
  h.Advance(20);
  EXPECT_EQ(h.Control(kScheduleWindow, "List1").rows()[4], "05. __時__分\t予定：");
}

TEST(ScheduleBook, PlusAndMinusStepByMinutesAndByHalfHoursWhileHeld) {
  struct Case {
    const char* time;  // of Saturday's first entry; "" for none
    const char* button;
    std::int64_t hold_ms;
    std::vector<std::string> shown;  // the time after the press, then after each repeat
  };
  // Minus from 7:45 first takes one minute, giving 7:44. Each repeat then drops to the half hour
  // below: 7:30, 7:0, 6:30, 6:0. Plus climbs the same way, and both wrap at midnight, so 0:0 minus
  // gives 23:59 and then 23:30.
  const Case cases[] = {
      {"7,45", "Command13", 1700, {"7:44", "7:30", "7:0", "6:30", "6:0"}},
      {"7,15", "Command12", 1300, {"7:16", "7:30", "8:0", "8:30"}},
      {"0,30", "Command13", 500, {"0:29", "0:0"}},
      {"0,0", "Command13", 500, {"23:59", "23:30"}},
      {"23,59", "Command12", 0, {"0:0"}},
      {"", "Command12", 0, {"21:42"}},  // a time not set starts from the clock
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " from " + c.time);
    Harness h("2026-12-12 21:42:10");
    // An empty time writes no plan, so the first entry stays at "55,99", and plus begins from
    // 21:42.
    WriteBook(h, *c.time ? std::vector<Planned>{{kSaturday, 1, c.time}} : std::vector<Planned>{});
    h.StartQuietly();
    ToggleBookButton(h);
    std::vector<std::string> shown;
    h.MouseDownOn(kScheduleWindow, c.button, MouseButton::kLeft);
    shown.push_back(ShownTime(h));
    // Records each new shown time after every tick, building the sequence of repeats during the
    // hold.
    h.after_ticks = [&] {
      if (shown.back() != ShownTime(h)) shown.push_back(ShownTime(h));
    };
    h.Advance(c.hold_ms);
    // Release is sent before the recorder is removed. The second advance then checks that no
    // repeat follows.
    Release(h, c.button);
    h.after_ticks = nullptr;
    h.Advance(1000);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(ShownTime(h), c.shown.back()) << "the repeat stops with the release";
    EXPECT_TRUE(h.Control(kScheduleWindow, "Label3").visible);
  }
}

TEST(ScheduleBook, TheEleventhEntryCallsThenEndsTheProgram) {
  Harness h("2026-12-12 09:10:00");
  // The eleventh entry set for 9:11, a minute after the start.
  WriteBook(h, {{kSaturday, 11, "9,11"}});
  h.StartQuietly();
  h.program().tocotte.UserName = Value("たろう");
  h.program().tocotte.UserAfterName = "さん";
  // At 9:11:02 the end timer is already running, though the announcement has not yet been seen.
  h.Advance(62'000);
  EXPECT_TRUE(h.program().TimerRunning("ZidouSyuuryou"));
  h.Advance(5'000);
  EXPECT_EQ(h.Message(), "設定した時刻9時11分になりました　たろうさん！   時間ですよーー！！！");
  ASSERT_TRUE(h.FormShown(kCallUpWindow));
  EXPECT_EQ(h.program().call_up.form.caption, "そろそろソフトを終了します　おつかれさま・・・");

  // A click on the call-up window opens the book at the entry that called.
  h.ClickControl(kCallUpWindow, kCallUpPicture);
  ASSERT_TRUE(h.FormShown(kScheduleWindow));
  // Index 10 is the eleventh entry, the one that called. Its label reads "終了", the same word the
  // lists show for entry eleven.
  EXPECT_EQ(h.Control(kScheduleWindow, "List1").list_index, 10);
  EXPECT_EQ(h.Control(kScheduleWindow, "Label2").text, "終了");
  EXPECT_EQ(h.program().toolbar.Face(ToolbarButton::kBar2), 4);
  EXPECT_EQ(h.program().call_up.SkdlCallOpenFrag, 0);

  // The snapshot shows that ending the program while the book is open stores nothing new to
  // schtime.tcx.
  const std::string times = Bytes(h, "schtime.tcx");
  h.Advance(150'000);
  EXPECT_EQ(h.ui.quit_requests, 1);
  EXPECT_EQ(Bytes(h, "schtime.tcx"), times) << "the open book was stored unchanged";
}

// Closed by its frame while the schedule calls, the call-up window comes back with the call,
// and a click on it still opens the book at the entry that called. A later call of another
// kind takes the window over, and its click no longer opens the book.
TEST(ScheduleBook, ACallUpWindowClosedByItsFrameStillOpensTheBookAtTheEntryThatCalled) {
  Harness h("2026-12-12 09:10:00");
  // Two calls nine minutes apart on the same day. The first tests the reopened window, the second
  // the repeats running out.
  WriteBook(h, {{kSaturday, 3, "9,11"}, {kSaturday, 4, "9,20"}});
  h.StartQuietly();
  // 9:11:07, the third entry's call showing.
  h.Advance(67'000);
  ASSERT_TRUE(h.FormShown(kCallUpWindow));
  h.CloseForm(kCallUpWindow);
  EXPECT_FALSE(h.FormShown(kCallUpWindow));
  // The next announcement, five seconds on, shows the closed window again.
  h.Advance(5'000);
  ASSERT_TRUE(h.FormShown(kCallUpWindow)) << "the call brings the window back";
  h.ClickControl(kCallUpWindow, kCallUpPicture);
  ASSERT_TRUE(h.FormShown(kScheduleWindow));
  // Index 2 is the third entry, the one at 9:11.
  EXPECT_EQ(h.Control(kScheduleWindow, "List1").list_index, 2);
  h.CloseForm(kScheduleWindow);
  ASSERT_FALSE(h.FormShown(kScheduleWindow));

  // The 9:20 call, closed by its frame until its repeats are over.
  h.Advance(9 * 60'000);
  // Nine minutes later the clock is past 9:20, so the fourth entry is calling.
  ASSERT_TRUE(h.FormShown(kCallUpWindow));
  // At most five rounds of closing, then waiting one announcement interval. The loop stops as soon
  // as the window stays shut.
  for (int repeat = 0; repeat < 5 && h.FormShown(kCallUpWindow); ++repeat) {
    h.CloseForm(kCallUpWindow);
    h.Advance(5'000);
  }
  ASSERT_FALSE(h.FormShown(kCallUpWindow));
  ASSERT_FALSE(h.program().TimerRunning("SkdlZikandesuyo"));
  // A one-minute countdown calls next: its window is its own.
  h.program().tocotte.Popupnosyurui = 10;
  h.Click();
  h.ChooseMenuItem("m1pun");
  // A one-minute countdown first calls about 66 seconds after it is chosen.
  h.Advance(66'300);
  ASSERT_TRUE(h.FormShown(kCallUpWindow));
  h.ClickControl(kCallUpWindow, kCallUpPicture);
  // The window now belongs to the countdown, so the click does not open the book.
  EXPECT_FALSE(h.FormShown(kScheduleWindow));
}

TEST(ScheduleBook, TheCallComesOnceAtTheFirstTickOfItsMinuteAndOnlyForATimeThatIsSet) {
  struct Case {
    const char* what;
    const char* start;
    std::vector<Planned> plans;
    bool time_file = true;
    std::int64_t tick_late_ms = 0;  // the machine sleeps through the ticks of that time
    bool calls;
  };
  // The late tick jumps from 9:19:50 past 9:20:00 in one step. The midnight cases start on
  // Saturday and cross into Sunday, where the 0:00 plan lies. A time with one part missing,
  // letters, or no comma never calls.
  const Case cases[] = {
      {"a late tick", "2026-12-12 09:19:50", {{kSaturday, 2, "9,20"}}, true, 12'000, true},
      {"no schtime.tcx at midnight", "2026-12-12 23:59:50", {}, false, 0, false},
      {"a plan at 0:00", "2026-12-12 23:59:50", {{kSunday, 3, "0,0"}}, true, 0, true},
      {"times that are no times", "2026-12-12 23:59:50",
       {{kSunday, 3, ","}, {kSunday, 4, "\"a\",\"b\""}, {kSunday, 5, "0"}}, true, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h(c.start);
    WriteBook(h, c.plans);
    // Removed after WriteBook, so only sch.tcx is there at start.
    if (!c.time_file) std::filesystem::remove(h.FolderPath("schtime.tcx"));
    h.StartQuietly();
    h.program().tocotte.Yobidasukaisuub = 0;  // an earlier call of this run has run out
    // Only the clock moves, with no ticks run: the first tick the program sees comes at 9:20:02,
    // after the minute has begun.
    if (c.tick_late_ms > 0) h.clock.Advance(c.tick_late_ms);
    // 25 seconds cover the call and all its five-second repeats.
    h.Advance(25'000);
    EXPECT_EQ(h.FormShown(kCallUpWindow), c.calls);
    // None of these is an eleventh entry, so the program must not be set to end.
    EXPECT_FALSE(h.program().TimerRunning("ZidouSyuuryou"));
    // Each new call is announced three times, five seconds apart, and then stops.
    const auto& lines = h.MonitorLines();
    const auto announced = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
      return EndsWith(line, "時間ですよーー！！！");
    });
    // Three announcements for a call, and none where there is none.
    EXPECT_EQ(announced, c.calls ? 3 : 0);
    EXPECT_FALSE(h.program().TimerRunning("SkdlZikandesuyo"));
  }
}

TEST(ScheduleBook, TheWatchWakesTheProgramOnceAMinute) {
  Harness h("2026-12-12 09:10:30");
  int wakes = 0;
  // Each call of after_ticks is one wake. With no book and nothing started, three minutes must
  // give exactly three.
  h.after_ticks = [&] { ++wakes; };
  h.Advance(3 * 60'000);
  EXPECT_EQ(wakes, 3);
}

TEST(ScheduleBook, WhatIsComingTodayLeadsToTheBook) {
  Harness h("2026-12-12 09:10:30");
  // At 9:10:30 the 8:00 and 9:10 plans have both come, leaving 13:30 as the next.
  WriteBook(h, {{kSaturday, 1, "8,0"}, {kSaturday, 2, "9,10"}, {kSaturday, 6, "13,30", "歯医者"}});
  h.StartQuietly();
  Program& p = h.program();
  p.tocotte.UserName = Value("たろう");
  p.tocotte.UserAfterName = "さん";
  // Waits out her last gesture, clears the busy flag, and opens the questions menu of kind 147
  // before asking what is coming.
  auto ask = [&] {
    h.Advance(3000);
    p.talk.DousaFrag = 0;
    p.tocotte.Popupnosyurui = 147;
    h.Click();
    h.ChooseMenuItem("mKorekarano");
  };
  // 9:10 has come already; the next is 13:30.
  ask();
  EXPECT_TRUE(EndsWith(h.Message(), "・・・13時30分からスケジュールが入っていますよ～☆　確認しちゃいますか？"))
      << h.Message();
  // Kind 153 offers the answers to her question.
  EXPECT_EQ(p.tocotte.Popupnosyurui, 153);

  h.Advance(3000);
  p.talk.DousaFrag = 0;
  h.Click();
  // The scripted draw picks her reply line.
  h.random.Push(0);
  h.ChooseMenuItem("mMitai");
  EXPECT_EQ(h.Message(), "うん！　了解しました　ごそごそ・・・どうぞーーっ");
  // The book is handed over by a timed gesture rather than shown at once.
  EXPECT_TRUE(p.TimerRunning("Honwodasu"));
  EXPECT_FALSE(h.FormShown(kScheduleWindow)) << "the book comes out after her gesture";
  h.Advance(10'000);
  ASSERT_TRUE(h.FormShown(kScheduleWindow));
  EXPECT_EQ(p.toolbar.Face(ToolbarButton::kBar2), 4);
  // All three Saturday plans count for today, even those already past, and Sunday has none.
  EXPECT_EQ(ToolbarToolTip(p, ToolbarButton::kBar2), "今日の予定　3　明日の予定なし");
  const auto& lines = h.MonitorLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "06. 13時30分\t予定：歯医者"), lines.end());

  // Nothing left once the last plan has come.
  h.clock.SetLocalTime(ParseDateTime("2026-12-12 13:31:20"));
  // At 13:31:20 the 13:30 plan has come too, so nothing remains and no answer menu is offered.
  ask();
  EXPECT_TRUE(EndsWith(h.Message(), "・・・今日これからスケジュールは入ってませんよ・・・たろうさん"))
      << h.Message();
  EXPECT_EQ(p.tocotte.Popupnosyurui, 0);
}

TEST(ScheduleBook, TodayAndTomorrowAreListedIntoTheChatMonitor) {
  Harness h("2026-12-12 09:10:30");
  // A quoted time is listed the same as a bare one, and the eleventh entry's row is labelled "終了".
  WriteBook(h, {{kSaturday, 1, "\"7\",\"30\"", "朝ごはん"},
                {kSaturday, 11, "23,0"},
                {kSunday, 10, "10,5", "買い物"}});
  h.StartQuietly();
  Program& p = h.program();
  p.tocotte.Popupnosyurui = 147;
  h.Click();
  h.ChooseMenuItem("mYoteiItiran");
  const std::string dashes(82, '-');
  std::vector<std::string> expected = {"", "■information:今日（土曜日）の予定", dashes,
                                       "01. 7時30分\t予定：朝ごはん"};
  for (int entry = 2; entry <= 10; ++entry) {
    // Entry numbers are padded to two digits, "02." to "09.", then "10.".
    expected.push_back((entry < 10 ? "0" : "") + std::to_string(entry) + ". __時__分\t予定：");
  }
  expected.insert(expected.end(), {"11. 23時0分\t終了：", dashes, "", "",
                                   "■information:明日（日曜日）の予定", dashes});
  for (int entry = 1; entry <= 9; ++entry) {
    expected.push_back("0" + std::to_string(entry) + ". __時__分\t予定：");
  }
  expected.insert(expected.end(), {"10. 10時5分\t予定：買い物", "11. __時__分\t終了：", dashes, ""});
  const auto& lines = h.MonitorLines();
  // Only the tail is compared, since earlier lines on the monitor come from the start.
  ASSERT_GE(lines.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<long>(expected.size()), lines.end()),
            expected);
  EXPECT_EQ(p.chat_monitor.HenziList().tab_stop_px, 92);
  EXPECT_EQ(p.tocotte.Popupnosyurui, 0);
}

TEST(ScheduleBook, TheStartUpQuestionTellsTodaysAndTomorrowsCounts) {
  struct Case {
    int today, tomorrow;
    const char* line;
  };
  const Case cases[] = {
      {0, 0, "えーーと、今日、明日とも予定が入っていないのですが・・・　スケジュールを記入しますか？"},
      {2, 10, "・・・と、今日は予定が2つ、明日は10の予定が入っていますが見てみます？"},
      {11, 1, "はーーい、確認しましたが、今日は11の予定、明日は予定が1つ入っています　チェックしますか？"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Harness h("2026-12-12 09:10:30");
    std::vector<Planned> plans;
    // Today's plans at 20:00 all lie after the 9:10:30 start, and tomorrow's at 8:15. With eleven
    // plans the eleventh entry is counted too.
    for (int entry = 1; entry <= c.today; ++entry) plans.push_back({kSaturday, entry, "20,0"});
    for (int entry = 1; entry <= c.tomorrow; ++entry) plans.push_back({kSunday, entry, "8,15"});
    WriteBook(h, plans);
    h.StartQuietly();
    Program& p = h.program();
    // The question timer is started directly instead of waiting for its own schedule.
    p.SetTimerEnabled("SkdlKakuninSuruka", true);
    // She waits for her greeting to end, then asks.
    for (int waited = 0; waited < 30 && p.tocotte.Popupnosyurui != 142; ++waited) h.Advance(1000);
    EXPECT_EQ(h.Message(), c.line);
    EXPECT_EQ(p.tocotte.Popupnosyurui, 142);
    EXPECT_FALSE(p.TimerRunning("SkdlKakuninSuruka"));
    h.Advance(2000);
    // Her gesture flag is cleared so the click opens the answer menu.
    p.talk.DousaFrag = 0;
    h.Click();
    // Declining closes the question with no menu left open.
    h.ChooseMenuItem("mBetuniiiyo");
    EXPECT_EQ(p.tocotte.Popupnosyurui, 0);
  }
}

TEST(ScheduleBook, SheTakesTheBookBackOnlyInAGoodMood) {
  // 79 and 80 sit on either side of the mood at which she takes the book back.
  for (const Int16 mood : {Int16{79}, Int16{80}}) {
    SCOPED_TRACE(mood);
    Harness h("2026-12-12 09:10:30");
    h.StartQuietly();
    Program& p = h.program();
    ToggleBookButton(h);
    ASSERT_TRUE(h.FormShown(kScheduleWindow));
    p.tocotte.PemirunoKigen = mood;
    h.ClickControl(kScheduleWindow, "Command16");
    // The user's request is the second-to-last monitor line at either mood.
    EXPECT_TRUE(EndsWith(h.MonitorLines().end()[-2], "＞返却する")) << h.MonitorLines().end()[-2];
    // At 79 the book stays out, with the open face. At 80 it is put away by the Honwomodosu
    // gesture, and the button shows face 2 again.
    EXPECT_EQ(h.FormShown(kScheduleWindow), mood == 79);
    EXPECT_EQ(p.TimerRunning("Honwomodosu"), mood == 80);
    EXPECT_EQ(p.toolbar.Face(ToolbarButton::kBar2), mood == 79 ? 4 : 2);
  }
}

TEST(ScheduleBook, TextsThatLookLikeMarkersOrHoldLineBreaksKeepTheWeekInPlace) {
  Harness h("2026-12-12 09:10:30");
  // Plans on two other days that must still read back in their own places.
  WriteBook(h, {{kSaturday, 3, "55,99", "三"}, {kMonday, 1, "55,99", "月曜の一"}});
  h.StartQuietly();
  ToggleBookButton(h);
  // The book opens on Saturday with row 0 selected, so this text goes to Saturday's first entry.
  h.TypeInto(kScheduleWindow, "Text1", "[Monday]");
  // Selecting another row stores the one just typed. The next selection stores the line-broken
  // text.
  h.SelectRow(kScheduleWindow, "List1", 1);
  h.TypeInto(kScheduleWindow, "Text1", "一行目\r\n二行目");
  h.SelectRow(kScheduleWindow, "List1", 2);

  const std::vector<std::string> texts = FileLines(h, "sch.tcx");
  // Still 161 lines, so neither text added a marker or a line.
  ASSERT_EQ(texts.size(), 161u);
  // Square brackets are stored full-width, so the text cannot be read back as a day marker.
  EXPECT_EQ(texts[TextLine(kSaturday, 1)], "［Monday］");
  EXPECT_EQ(texts[TextLine(kSaturday, 2)], "一行目 二行目");
  Program& p = h.program();
  // Clearing and reading the file again proves every day still lines up after the two odd texts.
  p.schedule.SkdlText = {};
  ReadAllSkdlData(p);
  EXPECT_EQ(p.schedule.SkdlText[kSaturday][1], "［Monday］");
  EXPECT_EQ(p.schedule.SkdlText[kSaturday][3], "三");
  EXPECT_EQ(p.schedule.SkdlText[kMonday][1], "月曜の一");
  // No backup, so the reader did not take the file for a damaged one.
  EXPECT_FALSE(std::filesystem::exists(h.FolderPath("sch.tcx.bak")));
}

TEST(ScheduleBook, AnEntryOnShowIsKeptWhenTheBookIsHiddenOrTheProgramEnds) {
  for (const bool hide : {true, false}) {
    SCOPED_TRACE(hide ? "hidden" : "program ended");
    Harness h("2026-12-12 09:10:30");
    h.StartQuietly();
    ToggleBookButton(h);
    h.TypeInto(kScheduleWindow, "Text1", "歯医者");
    // Enter puts the text into the first row. The file is then checked after the book is hidden or
    // the program ends.
    h.PressEnter(kScheduleWindow, "Text1");
    EXPECT_EQ(h.Control(kScheduleWindow, "List1").rows()[0], "01. __時__分\t予定：歯医者");
    if (hide) {
      ToggleBookButton(h);
      EXPECT_FALSE(h.FormShown(kScheduleWindow));
    } else {
      // The quit menu item, which asks to quit once.
      h.program().OnMenuItemChosen("mSyuuryousuru");
      EXPECT_EQ(h.ui.quit_requests, 1);
    }
    EXPECT_EQ(FileLines(h, "sch.tcx")[TextLine(kSaturday, 1)], "歯医者");
  }
}

TEST(ScheduleBook, FilesOnlyLookedAtStayByteForByte) {
  Harness h("2026-12-12 09:10:30");
  // Times as other programs write them: bare, quoted, padded, empty; LF line ends.
  std::vector<std::string> times = TimeLines({{kSaturday, 1, "07,05", "x"},
                                              {kSaturday, 2, "\"8\",\"30\""},
                                              {kSaturday, 3, " 9 , 15 "},
                                              {kSaturday, 4, ","}});
  // A text that already looks like a marker, "[Sunday]", as another program may have left it.
  std::vector<std::string> texts = TextLines({{kSaturday, 1, "", "朝"}, {kSaturday, 2, "", "[Sunday]"}});
  std::string time_bytes, text_bytes;
  for (const auto& line : times) time_bytes += line + "\n";
  for (const auto& line : texts) text_bytes += Utf8ToCp932(line) + "\n";
  PutBytes(h, "schtime.tcx", time_bytes);
  PutBytes(h, "sch.tcx", text_bytes);

  h.StartQuietly();
  ToggleBookButton(h);
  // The padded "07,05" is shown without its leading zeros.
  EXPECT_EQ(h.Control(kScheduleWindow, "List1").rows()[0], "01. 7時5分\t予定：朝");
  // Every step below only looks: rows selected, day tabs switched, two other buttons pressed, the
  // book hidden and shown, then the program ended. None of them may write a byte.
  for (int row : {1, 2, 3, 0}) h.SelectRow(kScheduleWindow, "List1", row);
  h.ClickControl(kScheduleWindow, "Command17", 2);
  h.ClickControl(kScheduleWindow, "Command17", 6);
  h.ClickControl(kScheduleWindow, "Command18");
  h.ClickControl(kScheduleWindow, "Command15");
  ToggleBookButton(h);
  ToggleBookButton(h);
  h.program().OnMenuItemChosen("mSyuuryousuru");

  EXPECT_EQ(Bytes(h, "schtime.tcx"), time_bytes);
  EXPECT_EQ(Bytes(h, "sch.tcx"), text_bytes);
  // No backup of either file, since nothing was taken for damage.
  EXPECT_FALSE(std::filesystem::exists(h.FolderPath("schtime.tcx.bak")));
  EXPECT_FALSE(std::filesystem::exists(h.FolderPath("sch.tcx.bak")));
}

TEST(ScheduleBook, ADamagedFileIsKeptAsBakAndToldOnce) {
  struct Case {
    const char* file;
    std::string bytes;
    int weekday, entry;  // an entry read before the damage
    const char* row;
  };
  std::vector<std::string> shifted = TextLines({{kMonday, 1, "", "月曜の一"}});
  shifted[4] = "[Tuesday]";  // Monday's third marker out of place
  std::string text_bytes;
  for (const auto& line : shifted) text_bytes += Utf8ToCp932(line) + "\r\n";
  std::vector<std::string> times = TimeLines({{kSaturday, 1, "7,30"}});
  times.resize(70);
  std::string short_times;
  for (const auto& line : times) short_times += line + "\r\n";
  std::vector<std::string> bad_lines = TimeLines({{kSaturday, 1, "7,30"}});
  bad_lines[40] = "\x81\x7f";  // not CP932
  std::string bad_bytes;
  for (const auto& line : bad_lines) bad_bytes += line + "\r\n";
  const Case cases[] = {
      {"sch.tcx", text_bytes, kMonday, 1, "01. __時__分\t予定：月曜の一"},
      {"schtime.tcx", short_times, kSaturday, 1, "01. 7時30分\t予定："},
      {"schtime.tcx", bad_bytes, kSaturday, 1, "01. 7時30分\t予定："},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Harness h("2026-12-12 09:10:30");
    PutBytes(h, c.file, c.bytes);
    h.StartQuietly();
    Program& p = h.program();
    ToggleBookButton(h);
    // The tooltip is built as well, and the damage must still be told only once after it.
    ToolbarToolTip(p, ToolbarButton::kBar2);
    // The entry read before the damage survives the rest of the file failing.
    EXPECT_EQ(SkdlRow(p.schedule, c.weekday, c.entry), c.row);
    int notices = 0;
    for (const std::string& line : h.MonitorLines()) {
      if (line.starts_with("■information:" + std::string(c.file) + " が壊れていた")) ++notices;
    }
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(Bytes(h, std::string(c.file) + ".bak"), c.bytes);
    // Reading a damaged file writes only the backup. The file itself keeps its bytes until an
    // edit.
    EXPECT_EQ(Bytes(h, c.file), c.bytes) << "not written until something changes";

    // An edit writes the file whole again.
    h.TypeInto(kScheduleWindow, "Text1", "新しい予定");
    // The plus button gives the first entry a time, and selecting the next row stores it.
    h.ClickControl(kScheduleWindow, "Command12");
    h.SelectRow(kScheduleWindow, "List1", 1);
    // The rewrite is a full file, 161 text lines or 77 time lines, whatever the damaged file held.
    EXPECT_EQ(FileLines(h, c.file).size(), std::string(c.file) == "sch.tcx" ? 161u : 77u);
    // The later write leaves the backup of the original bytes as it was.
    EXPECT_EQ(Bytes(h, std::string(c.file) + ".bak"), c.bytes);
  }
}

}  // namespace
}  // namespace tocotte::testing
