// The chat window: what reaches the chat monitor and how, the Enter path, the day's log and
// the window's memory of its geometry.
#include <gtest/gtest.h>

#include <algorithm>

#include "chat/chat_file.h"
#include "core/chat_log.h"
#include "core/record_format.h"
#include "chat/chat_window.h"
#include "core/day_log.h"
#include "tests/scenario/harness.h"

namespace tocotte::testing {
namespace {

std::string Repeat(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(ChatLog, LinesOverFortyCharactersAreSplitOnceWithTheirOwnIndent) {
  Harness h("2026-12-12 09:05:33");
  Program& p = h.program();
  p.tocotte.UserName = Value("たろう");
  const std::string forty = Repeat("あ", 40);

  struct Case {
    const char* what;
    std::string text;
    void (*log)(Program&, const std::string&);
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"typed, 40", forty,
       [](Program& p, const std::string& t) { p.chat_monitor.TextInput() = t; LogTypedLine(p); },
       {"9:05:33　＜たろう＞" + forty}},
      {"typed, 41", forty + "x",
       [](Program& p, const std::string& t) { p.chat_monitor.TextInput() = t; LogTypedLine(p); },
       {"9:05:33　＜たろう＞" + forty, std::string(12, ' ') + "x"}},
      {"user, 41", forty + "いう",
       [](Program& p, const std::string& t) { p.chat_monitor.PendingUtterance = t; LogUserLine(p); },
       {"9:05:33  ＜たろう＞" + forty, std::string(15, ' ') + "いう"}},
      {"user, empty", "",
       [](Program& p, const std::string& t) { p.chat_monitor.PendingUtterance = t; LogUserLine(p); },
       {"9:05:33  ＜たろう＞"}},
      {"hers, 41", forty + "ん",
       [](Program& p, const std::string& t) { p.tocotte.Message = t; LogPemiruLine(p); },
       {"9:05:33  ＜ぺみる＞" + forty, Repeat("　", 7) + "ん"}},
      {"hers, silent", "",
       [](Program& p, const std::string& t) { p.tocotte.Message = t; LogPemiruLine(p); }, {}},
  };
  p.chat_monitor.ChatTypingFlag = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p.chat_monitor.HenziList().ClearRows();
    const Int32 experience = p.main.SouKeikenti;
    c.log(p, c.text);
    EXPECT_EQ(p.chat_monitor.Henzi(), c.lines);
    EXPECT_TRUE(p.chat_monitor.PendingUtterance.empty());
    // Her lines and the user's count as experience, once per call; the typed line does not.
    const bool counts = std::string(c.what).starts_with("user") ||
                        std::string(c.what) == "hers, 41";
    EXPECT_EQ(p.main.SouKeikenti - experience, counts ? 1 : 0);
  }

  // The typed line is logged only while the user is typing in the chat window.
  p.chat_monitor.HenziList().ClearRows();
  p.chat_monitor.ChatTypingFlag = 0;
  LogTypedLine(p);
  EXPECT_TRUE(p.chat_monitor.Henzi().empty());
}

std::vector<std::string> LogLines(const Harness& h, const std::string& name) {
  const auto text = h.ReadFile(name);
  return text ? SplitLines(*text) : std::vector<std::string>{};
}

TEST(DayLog, EveryLineReachesTheLogWithinASecondInTheOrderShownOnce) {
  Harness h("2026-12-12 10:00:00");
  Program& p = h.program();
  ChatMonitor& chat = p.chat_monitor;
  const std::string log = LogFilePath(p).filename().string();
  for (int i = 0; i < 1200; ++i) MonitorPrint(chat, "print " + std::to_string(i));
  AddMonitorLine(p, "added");
  EXPECT_EQ(chat.Henzi().size(), 1200u);  // the list still keeps its size
  EXPECT_EQ(chat.Henzi().front(), "print 1");
  h.Advance(999);
  EXPECT_FALSE(h.ReadFile(log).has_value());  // lines said together go in one append
  h.Advance(1);
  // Written without the window closing: a kill now loses nothing that was said.
  std::vector<std::string> lines = LogLines(h, log);
  ASSERT_EQ(lines.size(), 1201u);
  EXPECT_EQ(lines.front(), "print 0");
  EXPECT_EQ(lines.back(), "added");

  // A long day: every line reaches the log once, in the order shown, also across the close.
  h.ui.SetWindowVisible(kChatWindow, true);
  for (int i = 1; i <= 2500; ++i) {
    AddMonitorLine(p, std::to_string(i));
    if (i % 700 == 0) h.Advance(1000);
  }
  h.CloseForm(kChatWindow);
  lines = LogLines(h, log);
  ASSERT_EQ(lines.size(), 1201 + 2500 + 1u);  // … and the close request's empty line
  for (int i = 1; i <= 2500; ++i) ASSERT_EQ(lines[1200 + i], std::to_string(i));
  EXPECT_EQ(lines.back(), "");
  h.Advance(5000);
  EXPECT_EQ(LogLines(h, log).size(), lines.size());  // nothing twice
  // The log holds her conversation: only the user may read it.
  EXPECT_EQ(std::filesystem::status(h.FolderPath(log)).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(DayLog, ALineBelongsToTheLogOfTheDayItWasSaidAlsoWhenWrittenAfterMidnight) {
  Harness h("2026-12-31 23:59:59");
  Program& p = h.program();
  p.tocotte.UserName = Value("たろう");
  h.Advance(500);
  AddMonitorLine(p, "23:59:59  ＜ぺみる＞よいお年を");
  h.Advance(400);
  AddMonitorLine(p, "23:59:59  ＜たろう＞またね");
  h.Advance(300);  // past midnight, before the line's second is up
  AddMonitorLine(p, "0:00:00  ＜ぺみる＞あけましておめでとう");
  h.Advance(2000);
  EXPECT_EQ(LogLines(h, "たろう1231.txt"),
            (std::vector<std::string>{"23:59:59  ＜ぺみる＞よいお年を", "23:59:59  ＜たろう＞またね"}));
  EXPECT_EQ(LogLines(h, "たろう0101.txt"),
            std::vector<std::string>{"0:00:00  ＜ぺみる＞あけましておめでとう"});

  // Lines of both days still waiting when the window closes go to their own days.
  Harness late("2026-12-31 23:59:59");
  late.program().tocotte.UserName = Value("たろう");
  late.ui.SetWindowVisible(kChatWindow, true);
  AddMonitorLine(late.program(), "old year");
  late.clock.Advance(1500);
  AddMonitorLine(late.program(), "new year");
  late.CloseForm(kChatWindow);
  EXPECT_EQ(LogLines(late, "たろう1231.txt"), std::vector<std::string>{"old year"});
  EXPECT_EQ(LogLines(late, "たろう0101.txt"), (std::vector<std::string>{"new year", ""}));
}

TEST(ChatWindow, EnterHandsTheLineToTheResponderAfterADelay) {
  Harness h("2026-12-12 10:00:00");
  h.Start();
  h.Settle();
  Program& p = h.program();
  p.talk.DousaFrag = 0;
  h.TypeInto(kChatWindow, "TextInput", "おはよう");
  EXPECT_EQ(p.chat_monitor.ChatTypingFlag, 1);
  h.PressEnter(kChatWindow, "TextInput");
  EXPECT_EQ(h.MonitorLines().back(), "10:00:01　＜あなた＞おはよう");
  // The line stays in the box until the responder takes it.
  EXPECT_EQ(h.Control(kChatWindow, "TextInput").text, "おはよう");
  const std::size_t logged = h.MonitorLines().size();
  h.Advance(1399);
  EXPECT_EQ(h.MonitorLines().size(), logged);
  h.Advance(1);
  EXPECT_TRUE(h.Control(kChatWindow, "TextInput").text.empty());
  ASSERT_GT(h.MonitorLines().size(), logged);
  EXPECT_NE(h.MonitorLines().back().find("＜ぺみる＞"), std::string::npos);
  const std::size_t answered = h.MonitorLines().size();
  h.Advance(5000);
  EXPECT_EQ(h.MonitorLines().size(), answered);  // one answer
}

TEST(ChatWindow, WhenSheIsBusyTheTypedLineIsKeptAsTheUsersWords) {
  Harness h("2026-12-12 10:00:00");
  h.Start();
  h.Settle();
  Program& p = h.program();
  p.timers.Add("Syaberi1", 100000, [] {}).Enable();
  h.Type("こんにちは");
  EXPECT_EQ(h.Message(), "＜・・・？＞");
  EXPECT_TRUE(p.chat_monitor.TextInput().empty());
  const auto& lines = h.MonitorLines();
  EXPECT_EQ(lines.end()[-2], "10:00:01  ＜あなた＞こんにちは");
  EXPECT_EQ(lines.back(), "10:00:01  ＜ぺみる＞＜・・・？＞");
}

TEST(ChatWindow, EnterWhileSheReadsInterruptsHerOnce) {
  Harness h("2026-12-12 10:00:00", {0, 0, 0, /*interruption*/ 4});
  h.Start();
  h.Settle();
  Program& p = h.program();
  p.talk.DousaFrag = 0;
  int closed = 0;
  p.timers.Add("Khonwoyomu", 100000, [] {}).Enable();
  p.timers.Add("Honwotoziru", 100000, [&] { ++closed; });
  h.Type("ねえ");
  EXPECT_EQ(h.Message(), "あ　すいません　おまたせしましたっ！");
  EXPECT_TRUE(p.TimerRunning("Honwotoziru"));
  EXPECT_EQ(p.talk.HonyomuDousaFrag, 0);
  EXPECT_EQ(h.MonitorLines().end()[-2], "10:00:01  ＜あなた＞ねえ");
  h.Advance(1400);
  EXPECT_EQ(h.Message(), "あ　すいません　おまたせしましたっ！");
}

TEST(ChatWindow, EachClosingWritesTheListToTheLogsOfTheDaysItWasSaid) {
  Harness h("2026-12-12 23:59:00");
  h.Start();
  h.Settle();
  Program& p = h.program();
  ASSERT_TRUE(h.ui.IsWindowVisible("ChatMonitor"));  // open at the first run
  h.CloseForm(kChatWindow);
  EXPECT_FALSE(h.ui.IsWindowVisible("ChatMonitor"));
  EXPECT_TRUE(h.MonitorLines().empty());
  EXPECT_EQ(p.main.ChatMonitorOffFrag, 1);
  const auto first = h.ReadFile("あなた1212.txt");
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->ends_with("\r\n\r\n"));  // the close request's empty line

  // Opened again from the menu before midnight, closed after it: what was said before
  // midnight stays with its day, what was said after it starts the new day's file.
  h.Click(MouseButton::kRight);
  h.ChooseMenuItem("mZinkouMunou");
  EXPECT_TRUE(h.ui.IsWindowVisible("ChatMonitor"));
  EXPECT_EQ(p.main.ChatMonitorOffFrag, 0);
  h.Advance(120000);
  AddMonitorLine(p, "0:01:01  ＜ぺみる＞もう明日ですね");
  UnloadChatWindow(p);
  const auto old_day = h.ReadFile("あなた1212.txt");
  ASSERT_TRUE(old_day);
  EXPECT_TRUE(old_day->starts_with(*first));
  EXPECT_NE(old_day->find("＜あなた＞人工無能＜Ｚｕｎｂｅｒａ00＞を起動する"), std::string::npos);
  const auto new_day = h.ReadFile("あなた1213.txt");
  ASSERT_TRUE(new_day);
  EXPECT_TRUE(new_day->ends_with("0:01:01  ＜ぺみる＞もう明日ですね\r\n"));
  EXPECT_EQ(new_day->find("23:59"), std::string::npos);
}

TEST(ChatWindow, TheLogIsNamedFromAFileNameSafeCopyOfTheName) {
  const std::string long_name = Repeat("あ", 100);  // 300 bytes
  struct Case {
    std::string name, safe;
  };
  const Case cases[] = {
      {"たろう", "たろう"},
      {"../../x/y\\z", "..／..／x／y＼z"},
      {"a\nb\rc", "a_b_c"},
      {std::string("User07.tcx\0x", 12), "User07.tcx_x"},
      {long_name, Repeat("あ", 66)},  // cut at a character, room left for the date
  };
  for (const Case& c : cases) EXPECT_EQ(FileNameSafeUserName(c.name), c.safe) << c.name;

  Harness h("2026-12-12 10:00:00");
  h.program().tocotte.UserName = Value("../../x/y\\z");
  EXPECT_EQ(LogFilePath(h.program()), h.FolderPath("..／..／x／y＼z1212.txt"));
}

TEST(ChatWindow, GeometryIsSavedFromTheLastNormalSize) {
  Harness h;
  h.Start();
  Program& p = h.program();
  h.ui.window_rects["ChatMonitor"] = {100, 50, 400, 300};
  h.ResizeForm(kChatWindow, WindowShowState::kNormal, 400, 280);
  h.ui.show_states["ChatMonitor"] = WindowShowState::kMaximized;
  h.ui.window_rects["ChatMonitor"] = {0, 0, 1280, 800};
  h.ResizeForm(kChatWindow, WindowShowState::kMaximized, 1280, 780);
  // The input box keeps its height across the top, the list takes the rest.
  EXPECT_EQ(h.Control(kChatWindow, "TextInput").rect, (TwipsRect{0, 0, 19200, 270}));
  EXPECT_EQ(h.Control(kChatWindow, "Henzi").rect, (TwipsRect{0, 270, 19200, 11430}));
  // Too low a normal window is left as it is, and its size is not remembered.
  h.ResizeForm(kChatWindow, WindowShowState::kNormal, 300, 30);
  EXPECT_EQ(h.Control(kChatWindow, "Henzi").rect.width, 19200);
  UnloadChatWindow(p);
  // The position stays as saved before (the shipped one); the size is the last normal one.
  EXPECT_EQ(h.ReadFile("chat.tcx"), "2\r\n3000,4200\r\n4500,6000\r\n1\r\n");

  // Hidden (in the tray, say) it keeps everything it had.
  Harness hidden;
  hidden.Start();
  hidden.ui.visible_windows.erase("ChatMonitor");
  hidden.ui.window_rects["ChatMonitor"] = {9, 9, 9, 9};
  WriteChatFile(hidden.program());
  EXPECT_EQ(hidden.ReadFile("chat.tcx"), "0\r\n3000,4200\r\n3660,7575\r\n1\r\n");
}

TEST(ChatWindow, TheListMenuOffersInputSupportOrAnApologyWhenSheSulks) {
  Harness h;
  h.Start();
  Program& p = h.program();
  const std::vector<std::string> dictionary = SplitLines(*h.ReadFile("Dic.tcx"));
  h.MouseDownOn(kChatWindow, "Henzi", MouseButton::kRight, 30, 100);
  ASSERT_EQ(h.ui.popups.size(), 1u);
  EXPECT_EQ(h.ui.popups.back().x, 30);
  EXPECT_EQ(h.ui.popups.back().y, 18);
  // The four input-support phrases are drawn from what she has learned.
  for (const char* item : {"mYosyuu(1)", "mYosyuu(2)", "mYosyuu(3)", "mYosyuu(4)"}) {
    SCOPED_TRACE(item);
    const std::string& phrase = p.menus.Caption(item);
    EXPECT_NE(std::find(dictionary.begin(), dictionary.end(), "input=" + phrase), dictionary.end()) << phrase;
  }
  h.ChooseMenuItem("cmTankensuru");
  EXPECT_EQ(h.Control(kChatWindow, "TextInput").text, "探検する");
  h.ChooseMenuItem("mYosyuu(1)");
  EXPECT_EQ(h.Control(kChatWindow, "TextInput").text, p.menus.Caption("mYosyuu(1)"));

  p.tocotte.PemirunoKigen = 79;
  h.MouseDownOn(kChatWindow, "Henzi", MouseButton::kRight, 30, 100);
  EXPECT_EQ(h.ui.popups.back().items.front().caption, "ごめんね");
}

TEST(ChatWindow, TheMainCaptionShowsThatAFollowUpIsWaiting) {
  Harness h;
  h.StartQuietly();
  Program& p = h.program();
  // While there is time to spare, the offer costs no wake of its own.
  int wakes = 0;
  h.after_ticks = [&] { ++wakes; };
  p.tocotte.KaiwaCount = 8;
  h.Advance(2000);
  const int wakes_without_offer = wakes;
  wakes = 0;
  p.tocotte.Popupnosyurui = 57;
  p.tocotte.KaiwaCount = 8;
  h.Advance(2000);
  EXPECT_EQ(wakes, wakes_without_offer);
  EXPECT_EQ(p.tocotte.Caption, " Tocotte");
  h.after_ticks = nullptr;

  p.tocotte.KaiwaCount = 3;
  h.Advance(500);
  EXPECT_EQ(p.tocotte.Caption, " Tocotte(^0^");
  h.Advance(500);
  EXPECT_EQ(p.tocotte.Caption, " Tocotte(^o^");
  p.tocotte.KaiwaCount = 1;
  h.Advance(500);
  EXPECT_EQ(p.tocotte.Caption, " Tocotte(^0^;");
  p.tocotte.Popupnosyurui = 0;
  h.Advance(500);
  EXPECT_EQ(p.tocotte.Caption, " Tocotte");
}

}  // namespace
}  // namespace tocotte::testing
