// The launcher bar: its pages and slot buttons, the titles under the pointer, the unregister
// mode, opening entries by kind, the entries opened at start-up, where the bar opens, and the
// two launcher files it reads and writes.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "character/toolbar.h"
#include "core/launcher_window.h"
#include "core/program_folder.h"
#include "launcher/launcher_bar.h"
#include "program/life_cycle.h"
#include "tests/scenario/full_disk.h"
#include "tests/scenario/harness.h"

namespace tocotte::testing {
namespace {

namespace fs = std::filesystem;

// Each slot line is kind, folder, target and start-up mark, and this form is what an empty slot
// looks like. The last field is the start-up mark: entries with 1 there are opened at start-up,
// and entries with 0 are not.
constexpr char kEmptySlot[] = "0,\"\",\"\",0";

// Launcher.tcx with the records given for some slots, the others empty, then the place, the
// start page and the reserved number.
std::string LauncherFile(const std::map<int, std::string>& slots,
                         const std::string& tail = "1500\n3000\n1\n0") {
  std::string text;
  for (int slot = 1; slot <= kLaunchSlots; ++slot) {
    const auto found = slots.find(slot);
    text += (found == slots.end() ? kEmptySlot : found->second) + "\n";
  }
  return text + tail;
}

std::string TitlesFile(const std::map<int, std::string>& titles) {
  std::string text;
  for (int slot = 1; slot <= kLaunchSlots; ++slot) {
    const auto found = titles.find(slot);
    text += (found == titles.end() ? "" : found->second) + "\n";
  }
  return text;
}

// Splits on LF only and leaves any CR in place. Comparing its result with Lines works here because
// LauncherFile writes no CR.
std::vector<std::string> SplitLf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Reads the whole file as raw bytes, so tests can check that a file was left exactly as it was,
// line ends included.
std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The file's lines as the harness reads it back (UTF-8, without line ends).
std::vector<std::string> Lines(const Harness& h, const std::string& name) {
  std::vector<std::string> lines;
  std::istringstream in(h.ReadFile(name).value_or(""));
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// True when any chat monitor line contains the text anywhere, not only when a line equals it.
bool Logged(const Harness& h, const std::string& text) {
  return std::any_of(h.MonitorLines().begin(), h.MonitorLines().end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

struct LauncherTest : ::testing::Test {
  // Every test gets a fresh harness from this member. Tests that need a different start state
  // build their own second Harness instead.
  Harness h{"2026-12-12 10:00:00"};

  // The files written, she started and settled, and the bar shown as her toolbar shows it.
  void StartWith(const std::string& launcher, const std::string& titles) {
    // Both files must exist before start-up, because the program reads them while starting.
    h.WriteFile("Launcher.tcx", launcher);
    h.WriteFile("LcName.tcx", titles);
    h.StartQuietly();
  }
  void ShowBar() {
    // Opens the bar the same way her toolbar button does.
    h.program().launcher_button(true);
    ASSERT_TRUE(h.FormShown(kLauncherWindow));
  }
  const std::string& Title() { return h.program().launcher.form.caption; }
  // The index counts buttons on the page now shown, 0 to 9, not slots. Slot number is (page - 1) *
  // 10 + button + 1.
  const ControlState& Slot(int button) { return h.Control(kLauncherWindow, "Command1", button); }
  // Resolves an asset through the program's own folder search, so icons are compared as full
  // paths.
  std::string Asset(const char* name) { return FindAsset(h.program().folders, name).string(); }
  std::string Folder() { return h.program().ProgramFolder(); }
};

TEST_F(LauncherTest, PagesNumberTheSlotsAndTheFifthPageLeadsBackToTheFirst) {
  // Slot 23 is on page 3, button index 2: (3 - 1) * 10 + 2 + 1 = 23.
  StartWith(LauncherFile({{23, R"(2,"/srv/notes","/srv/notes/plans.txt",0)"}}), TitlesFile({{23, "予定"}}));
  ShowBar();
  EXPECT_EQ(h.Control(kLauncherWindow, "Command2").text, "Menu 1");
  // Empty slots show their number and the empty icon. Filled slots show no number.
  EXPECT_EQ(Slot(0).text, "1");
  EXPECT_EQ(Slot(0).picture, Asset("LaunchEmpty.bmp"));
  EXPECT_EQ(Slot(9).text, "10");

  // Each Command2 click moves on one page, so two clicks go from page 1 to page 3.
  h.ClickControl(kLauncherWindow, "Command2");
  h.ClickControl(kLauncherWindow, "Command2");
  EXPECT_EQ(h.Control(kLauncherWindow, "Command2").text, "Menu 3");
  EXPECT_EQ(Slot(1).text, "22");
  EXPECT_EQ(Slot(2).text, "");  // slot 23: the third button of page 3
  EXPECT_EQ(Slot(3).text, "24");

  // Clicking button index 2 on page 3 opens slot 23. The file is opened in its own folder, with a
  // trailing slash added.
  h.ClickControl(kLauncherWindow, "Command1", 2);
  EXPECT_EQ(h.program().launcher.LaunchNo, 23);
  EXPECT_EQ(h.shell.log, std::vector<std::string>{"open /srv/notes/plans.txt in /srv/notes/"});

  // Three clicks from page 3 go through pages 4 and 5 and wrap round to page 1.
  for (int click = 0; click < 3; ++click) h.ClickControl(kLauncherWindow, "Command2");
  EXPECT_EQ(h.Control(kLauncherWindow, "Command2").text, "Menu 1");
  // LaunchNo follows the page change, so button index 2 on page 1 now means slot 3.
  EXPECT_EQ(h.program().launcher.LaunchNo, 3);  // the button in hand, on the page now shown
  EXPECT_EQ(Slot(2).text, "3");
}

TEST_F(LauncherTest, AFilledSlotShowsItsIconOrElseTheIconOfItsKind) {
  // The first field picks the kind: 1 folder, 2 file, 3 mail, 4 URL. Each kind has its own default
  // icon.
  StartWith(LauncherFile({{1, R"(1,"/srv/docs","/srv/docs",0)"},
                          {2, R"(2,"/srv","/srv/a.txt",0)"},
                          {3, R"(3,"","me@example.com",0)"},
                          {4, R"(4,"","http://example.com/",0)"},
                          {5, R"(2,"/srv","",0)"}}),  // a file entry without a file is empty
            TitlesFile({}));
  // A LaunchN.bmp in the program folder is used instead of the kind's icon. Here it applies to
  // slot 2 only.
  h.WriteFile("Launch2.bmp", "icon");
  ShowBar();
  EXPECT_EQ(Slot(0).picture, Asset("EXPLORER.ICO"));
  EXPECT_EQ(Slot(1).picture, h.FolderPath("Launch2.bmp").string());
  EXPECT_EQ(Slot(2).picture, Asset("Books02.ICO"));
  EXPECT_EQ(Slot(3).picture, Asset("Nethood.ICO"));
  EXPECT_EQ(Slot(4).picture, Asset("LaunchEmpty.bmp"));
  for (int button = 0; button < 4; ++button) EXPECT_EQ(Slot(button).text, "");
  EXPECT_EQ(Slot(4).text, "5");
  // The tooltip counts one of each kind. Slot 5 is not counted as a file because its target is
  // empty.
  EXPECT_EQ(ToolbarToolTip(h.program(), ToolbarButton::kBar5),
            "登録データ　フォルダ 1　ファイル 1　メールアドレス　1　ＵＲＬ　1");
}

TEST_F(LauncherTest, StartPageOutsideTheFivePagesShowsPageOneAndStaysInTheFile) {
  struct Case {
    const char* page;
    const char* shown;
  };
  // Page 0, page 9, a quoted number and a fraction all fall back to page 1. Only a plain integer
  // from 1 to 5 is shown.
  for (const Case& c : {Case{"0", "Menu 1"}, Case{"9", "Menu 1"}, Case{"\"3\"", "Menu 1"},
                        Case{"2.5", "Menu 1"}, Case{"4", "Menu 4"}}) {
    SCOPED_TRACE(c.page);
    // Each case needs its own program start, so it builds its own harness rather than reusing the
    // fixture.
    Harness h2{"2026-12-12 10:00:00"};
    h2.WriteFile("Launcher.tcx", LauncherFile({}, std::string("1500\n3000\n") + c.page + "\n0"));
    h2.StartQuietly();
    const std::string before = Bytes(h2.FolderPath("Launcher.tcx"));
    h2.program().launcher_button(true);
    EXPECT_EQ(h2.Control(kLauncherWindow, "Command2").text, c.shown);
    h2.CloseForm(kLauncherWindow);
    // Closing without moving the bar leaves the file byte for byte, so the odd start page value is
    // kept rather than rewritten.
    EXPECT_EQ(Bytes(h2.FolderPath("Launcher.tcx")), before);
  }
}

TEST_F(LauncherTest, WithoutLauncherFileTheBarOpensEmptyOnPageOneBesideHer) {
  h.StartQuietly();
  ASSERT_FALSE(h.ReadFile("Launcher.tcx"));
  // With no other window open, the bar stands against her side, level with her top.
  h.ui.visible_windows = {kMainWindow};
  ShowBar();
  EXPECT_EQ(h.Control(kLauncherWindow, "Command2").text, "Menu 1");
  EXPECT_EQ(Slot(4).text, "5");
  const PixelRect main = h.ui.WindowRect(kMainWindow);
  const PixelRect bar = h.ui.WindowRect(kLauncherWindow);
  EXPECT_EQ(bar.top, main.top);
  // The bar may sit against either side: its left edge at her right edge, or its right edge at her
  // left edge.
  EXPECT_TRUE(bar.left == main.left + main.width || bar.left + bar.width == main.left);
  h.CloseForm(kLauncherWindow);
  // The place it was closed at is the first thing the file keeps.
  const auto lines = Lines(h, "Launcher.tcx");
  // The file has 50 slot lines, then place x, place y, start page and the reserved value, which
  // makes 54 lines.
  ASSERT_EQ(lines.size(), 54u);
  EXPECT_EQ(lines[0], kEmptySlot);
  // The place is stored in pixels times 15, so a bar left of 100 is written as 1500.
  EXPECT_EQ(lines[50], std::to_string(bar.left * 15));
  EXPECT_EQ(lines[51], std::to_string(bar.top * 15));
  EXPECT_EQ(lines[52], "");  // no start page yet
  // That file reads back whole, and the bar opens where it was.
  h.ui.window_rects.erase(kLauncherWindow);
  ShowBar();
  // No .bak appears, which shows the file the program wrote reads back as whole.
  EXPECT_FALSE(fs::exists(h.FolderPath("Launcher.tcx.bak")));
  EXPECT_EQ(h.ui.WindowRect(kLauncherWindow).left, bar.left);
  EXPECT_EQ(h.ui.WindowRect(kLauncherWindow).top, bar.top);
}

TEST_F(LauncherTest, TheTitleNamesTheEntryUnderThePointerForEightSeconds) {
  StartWith(LauncherFile({{1, R"(1,"/srv/docs","/srv/docs",0)"}, {2, R"(2,"/srv","/srv/a.txt",0)"}}),
            TitlesFile({{1, "書類"}, {2, "メモ"}}));
  ShowBar();
  EXPECT_EQ(Title(), kLauncherTitle);
  // Moving over a filled slot puts its LcName.tcx title in the form caption.
  h.MoveOver(kLauncherWindow, "Command1", 0);
  EXPECT_EQ(Title(), "書類");
  h.Advance(5000);
  h.MoveOver(kLauncherWindow, "Command1", 1);  // a new title starts the 8 s again
  EXPECT_EQ(Title(), "メモ");
  // 7000 ms after the title changed it is still shown, and at 8000 ms the default title returns.
  h.Advance(7000);
  EXPECT_EQ(Title(), "メモ");
  h.Advance(1000);
  EXPECT_EQ(Title(), kLauncherTitle);

  h.MoveOver(kLauncherWindow, "Command1", 0);
  // Pointing at an empty slot, Command2 or Command3 puts the default title back at once, without
  // waiting for the 8 s.
  h.MoveOver(kLauncherWindow, "Command1", 5);  // an empty slot
  EXPECT_EQ(Title(), kLauncherTitle);
  h.MoveOver(kLauncherWindow, "Command1", 0);
  h.MoveOver(kLauncherWindow, "Command2");
  EXPECT_EQ(Title(), kLauncherTitle);
  h.MoveOver(kLauncherWindow, "Command3");
  EXPECT_EQ(Title(), kLauncherTitle);
}

TEST_F(LauncherTest, InUnregisterModeOneClickEmptiesOneSlotInBothFilesAndTheModeEnds) {
  StartWith(LauncherFile({{11, R"(1,"/srv/docs","/srv/docs",1)"}, {12, R"(2,"/srv","/srv/a.txt",0)"}}),
            TitlesFile({{11, "書類"}, {12, "メモ"}}));
  // An icon file for slot 11 makes sure the unregistered slot goes back to the empty icon, even
  // with a custom icon present.
  h.WriteFile("Launch11.bmp", "icon");
  h.shell.log.clear();  // her start-up entries are opened and done with
  ShowBar();
  h.ClickControl(kLauncherWindow, "Command2");  // page 2
  // Command3 is the trash button. Clicking it turns unregister mode on and shows the open-trash
  // picture.
  h.ClickControl(kLauncherWindow, "Command3");
  EXPECT_EQ(h.Control(kLauncherWindow, "Command3").picture, Asset("GomibakoOpen.bmp"));
  h.MoveOver(kLauncherWindow, "Command3");
  EXPECT_EQ(Title(), "登録解除モード");
  h.MoveOver(kLauncherWindow, "Command1", 0);
  EXPECT_EQ(Title(), "登録を解除します 書類");

  // In unregister mode a click on a slot clears it instead of opening it, so the shell gets no
  // call.
  h.ClickControl(kLauncherWindow, "Command1", 0);
  EXPECT_TRUE(h.shell.log.empty());
  EXPECT_EQ(Title(), "登録を解除しました");
  EXPECT_EQ(Slot(0).text, "11");
  EXPECT_EQ(Slot(0).picture, Asset("LaunchEmpty.bmp"));
  EXPECT_EQ(h.Control(kLauncherWindow, "Command3").picture, Asset("Gomibako.bmp"));
  // Launcher.tcx is rewritten with only slot 11 cleared, and the place and start page are kept
  // unchanged.
  EXPECT_EQ(Lines(h, "Launcher.tcx"), SplitLf(LauncherFile({{12, R"(2,"/srv","/srv/a.txt",0)"}})));
  // Index 10 is slot 11's title, now empty. Slot 12's title at index 11 is untouched, and all 50
  // lines remain.
  EXPECT_EQ(Lines(h, "LcName.tcx")[10], "");
  EXPECT_EQ(Lines(h, "LcName.tcx")[11], "メモ");
  EXPECT_EQ(Lines(h, "LcName.tcx").size(), 50u);

  // The mode has ended: the next click opens its entry.
  h.ClickControl(kLauncherWindow, "Command1", 1);
  EXPECT_EQ(h.shell.log, std::vector<std::string>{"open /srv/a.txt in /srv/"});
  // The confirmation title also goes back to the default after 8 s.
  h.Advance(8000);
  EXPECT_EQ(Title(), kLauncherTitle);
}

TEST_F(LauncherTest, UnregisterModeEndsBySixSecondsAwayFromTheSlotsOrByTheTrashAgain) {
  StartWith(LauncherFile({{1, R"(1,"/srv/docs","/srv/docs",0)"}}), TitlesFile({{1, "書類"}}));
  ShowBar();
  Program& p = h.program();
  // Unregister mode starts here. The GomibakoHyouzi timer counts 6 s with the pointer away from
  // the slots.
  h.ClickControl(kLauncherWindow, "Command3");
  h.Advance(4000);
  // Moving over a slot at 4000 ms restarts the count, so the mode is still on 5000 ms later. It
  // ends at 6000 ms.
  h.MoveOver(kLauncherWindow, "Command1", 3);  // the pointer on the slots keeps the mode
  h.Advance(5000);
  EXPECT_EQ(p.launcher.KaizyoMode, 1);
  h.Advance(1000);
  EXPECT_EQ(p.launcher.KaizyoMode, 0);
  EXPECT_EQ(Title(), kLauncherTitle);
  EXPECT_EQ(h.Control(kLauncherWindow, "Command3").picture, Asset("Gomibako.bmp"));
  EXPECT_FALSE(p.TimerRunning("GomibakoHyouzi"));

  // A second trash click turns the mode off and stops the timer, so the next slot click opens the
  // folder.
  h.ClickControl(kLauncherWindow, "Command3");
  h.ClickControl(kLauncherWindow, "Command3");
  EXPECT_EQ(p.launcher.KaizyoMode, 0);
  EXPECT_FALSE(p.TimerRunning("GomibakoHyouzi"));
  h.ClickControl(kLauncherWindow, "Command1", 0);
  EXPECT_EQ(h.shell.log, std::vector<std::string>{"explore /srv/docs"});
}

TEST_F(LauncherTest, AnUnregisterThatCannotBeSavedKeepsTheEntryAndSaysSo) {
  const std::string launcher = LauncherFile({{1, R"(2,"/srv","/srv/a.txt",0)"}});
  StartWith(launcher, TitlesFile({{1, "メモ"}}));
  ShowBar();
  const std::string before = Bytes(h.FolderPath("Launcher.tcx"));
  h.ClickControl(kLauncherWindow, "Command3");
  {
    // FullDisk makes writes fail only while it is in scope, here just during the unregister click.
    FullDisk full;
    h.ClickControl(kLauncherWindow, "Command1", 0);
  }
  EXPECT_EQ(Title(), "登録を解除できませんでした");
  // A failed save leaves the old file in place instead of a partly written one.
  EXPECT_EQ(Bytes(h.FolderPath("Launcher.tcx")), before);
  EXPECT_TRUE(Logged(h, "Launcher.tcx"));  // she told of the failed save
  EXPECT_EQ(Slot(0).text, "");             // the entry is still there, and still opens
  // The failed unregister still ends the mode, which is why the next click opens the entry.
  EXPECT_EQ(h.program().launcher.KaizyoMode, 0);
  h.ClickControl(kLauncherWindow, "Command1", 0);
  EXPECT_EQ(h.shell.log.back(), "open /srv/a.txt in /srv/");
}

TEST_F(LauncherTest, ClicksOpenEachKindAndShellFailuresShowInTheTitle) {
  StartWith(LauncherFile({{1, R"(1,"/srv/docs","/srv/docs",0)"},
                          {2, R"(2,"/srv/bin","/srv/bin/tool",0)"},
                          {3, R"(3,"","me@example.com",0)"},
                          {4, R"(4,"","http://example.com/",0)"},
                          {5, R"(2,"bin","bin/tool",0)"}}),
            TitlesFile({}));
  ShowBar();
  // Folders are explored. Files open in their own folder. Mail targets are prefixed with mailto:,
  // and URLs open in the program folder.
  for (int button = 0; button < 4; ++button) h.ClickControl(kLauncherWindow, "Command1", button);
  EXPECT_EQ(h.shell.log, (std::vector<std::string>{"explore /srv/docs", "open /srv/bin/tool in /srv/bin/",
                                                   "open mailto:me@example.com in " + Folder(),
                                                   "open http://example.com/ in " + Folder()}));
  // A URL entry is also requested over HTTP, once per click.
  EXPECT_EQ(h.http.requested, std::vector<std::string>{"http://example.com/"});

  // A relative path is refused, never looked for in whatever folder the program runs in.
  h.shell.log.clear();
  h.ClickControl(kLauncherWindow, "Command1", 4);
  EXPECT_TRUE(h.shell.log.empty());
  EXPECT_EQ(Title(), "ファイルが見つかりません。");

  // The shell result 5 is shown as the access-denied text. A nonzero result like this is reported
  // in the title instead of being ignored.
  h.shell.next_result = 5;
  h.ClickControl(kLauncherWindow, "Command1", 1);
  EXPECT_EQ(Title(), "アクセスは拒否されました。");
  h.Advance(8000);
  EXPECT_EQ(Title(), kLauncherTitle);
}

TEST_F(LauncherTest, AClickOnAnEmptySlotOpensTheEntryDialogForItAndTheTrashClosesIt) {
  StartWith(LauncherFile({}), TitlesFile({}));
  ShowBar();
  h.ClickControl(kLauncherWindow, "Command2");
  h.ClickControl(kLauncherWindow, "Command1", 1);
  EXPECT_EQ(h.program().launcher.LaunchNo, 12);
  EXPECT_EQ(h.program().launcher.LaunchButton, 1);
  EXPECT_TRUE(h.FormShown(kLaunchEntryWindow));
  h.ClickControl(kLauncherWindow, "Command3");
  EXPECT_FALSE(h.FormShown(kLaunchEntryWindow));
}

TEST_F(LauncherTest, StartUpOpensTheMarkedEntriesInSlotOrderAndGoesOnPastFailures) {
  // Slots 3, 5, 8, 20 and 41 are marked for start-up, and slot 9 is not. Slot 5 has a relative
  // path and fails.
  h.WriteFile("Launcher.tcx", LauncherFile({{3, R"(4,"","http://example.com/",1)"},
                                            {5, R"(2,"","notes.txt",1)"},
                                            {8, R"(2,"/srv","/srv/a.txt",1)"},
                                            {9, R"(2,"/srv","/srv/b.txt",0)"},
                                            {20, R"(3,"","me@example.com",1)"},
                                            {41, R"(1,"/srv/docs","/srv/docs",1)"}}));
  // With the HTTP request stalled, the other entries are still opened straight after it.
  h.http.stall = true;  // the page never comes: nothing waits for it
  h.Start();
  // Start-up entries wait 3000 ms: nothing opens at 2900 ms, and all of them open by 3000 ms.
  h.Advance(2900);
  EXPECT_TRUE(h.shell.log.empty());
  h.Advance(100);
  EXPECT_EQ(h.http.requested, std::vector<std::string>{"http://example.com/"});
  // Opening follows slot order 3, 8, 20, 41. The failed slot 5 is skipped with a logged message
  // and does not stop the rest.
  EXPECT_EQ(h.shell.log, (std::vector<std::string>{"open http://example.com/ in " + Folder(),
                                                   "open /srv/a.txt in /srv/",
                                                   "open mailto:me@example.com in " + Folder(),
                                                   "explore /srv/docs"}));
  EXPECT_TRUE(Logged(h, "＜ぺみる＞＜ファイルが見つかりません＞"));
  h.Advance(10000);
  EXPECT_EQ(h.shell.log.size(), 4u);  // once only

  // Every failure is said and logged, and the rest still open.
  Harness h2{"2026-12-12 10:00:00"};
  h2.WriteFile("Launcher.tcx", LauncherFile({{1, R"(2,"/srv","/srv/gone.txt",1)"},
                                             {2, R"(1,"/srv/gone","/srv/gone",1)"}}));
  // With every shell call returning 2, both entries are still tried, and each failure gets its own
  // monitor line.
  h2.shell.next_result = 2;
  h2.Start();
  h2.Advance(3000);
  EXPECT_EQ(h2.shell.log.size(), 2u);
  EXPECT_EQ(h2.Message(), "＜ファイルが見つかりません＞");
  EXPECT_EQ(std::count_if(h2.MonitorLines().begin(), h2.MonitorLines().end(),
                          [](const std::string& line) {
                            return line.find("＜ファイルが見つかりません＞") != std::string::npos;
                          }),
            2);
}

TEST_F(LauncherTest, TheBarReopensWhereItWasClosedAndComesBackOntoTheScreen) {
  // 1500 and 3000 divided by 15 give a first place of 100, 200 pixels.
  StartWith(LauncherFile({}, "1500\n3000\n1\n0"), TitlesFile({}));
  ShowBar();
  PixelRect bar = h.ui.WindowRect(kLauncherWindow);
  EXPECT_EQ(bar.left, 100);
  EXPECT_EQ(bar.top, 200);
  // Moving to 300, 400 makes the close write 4500 and 6000, which is 15 times each value.
  h.ui.window_rects[kLauncherWindow] = {300, 400, bar.width, bar.height};  // the user moves it
  h.CloseForm(kLauncherWindow);
  EXPECT_FALSE(h.FormShown(kLauncherWindow));
  auto lines = Lines(h, "Launcher.tcx");
  EXPECT_EQ(lines[50], "4500");
  EXPECT_EQ(lines[51], "6000");
  h.ui.window_rects.erase(kLauncherWindow);
  ShowBar();
  EXPECT_EQ(h.ui.WindowRect(kLauncherWindow).left, 300);
  EXPECT_EQ(h.ui.WindowRect(kLauncherWindow).top, 400);

  // Minimised, it keeps the place it had.
  h.ui.window_rects[kLauncherWindow] = {0, 0, bar.width, bar.height};
  // A minimised close ignores the reported 0, 0 rect and keeps the last stored place.
  h.ui.show_states[kLauncherWindow] = WindowShowState::kMinimized;
  h.CloseForm(kLauncherWindow);
  EXPECT_EQ(Lines(h, "Launcher.tcx")[50], "4500");

  // A place on a screen that is gone comes back onto this one.
  Harness h2{"2026-12-12 10:00:00"};
  // 60000 / 15 is 4000 pixels left and -9000 / 15 is -600 pixels top. This is pulled back so the
  // right edge meets the screen width and the top sits at 0.
  h2.WriteFile("Launcher.tcx", LauncherFile({}, "60000\n-9000\n1\n0"));
  h2.StartQuietly();
  h2.program().launcher_button(true);
  bar = h2.ui.WindowRect(kLauncherWindow);
  EXPECT_EQ(bar.left + bar.width, h2.ui.screen.width);
  EXPECT_EQ(bar.top, 0);
}

TEST_F(LauncherTest, ALauncherOnlyLookedAtLeavesBothFilesByteForByte) {
  // Numbers the program would not write this way, a title with odd marks, fewer title lines.
  h.WriteFile("Launcher.tcx", LauncherFile({{2, R"(2,"/srv","/srv/a.txt",1)"}}, "1234.5\n3001\n9\n7"));
  h.WriteFile("LcName.tcx", "\nメモ　（１）\n");
  h.Start();
  const std::string launcher = Bytes(h.FolderPath("Launcher.tcx"));
  const std::string titles = Bytes(h.FolderPath("LcName.tcx"));
  // Start-up also opens marked slot 2 at 3000 ms, and that must not touch the files either.
  h.Advance(3000);
  ShowBar();
  h.ClickControl(kLauncherWindow, "Command2");
  h.MoveOver(kLauncherWindow, "Command1", 1);
  h.ClickControl(kLauncherWindow, "Command3");
  h.ClickControl(kLauncherWindow, "Command3");
  h.CloseForm(kLauncherWindow);
  ShowBar();
  // Unloading the main window must not save the launcher files when nothing changed.
  UnloadMainWindow(h.program());
  EXPECT_EQ(Bytes(h.FolderPath("Launcher.tcx")), launcher);
  EXPECT_EQ(Bytes(h.FolderPath("LcName.tcx")), titles);
}

TEST_F(LauncherTest, HerLauncherItemOpensTheBarWithALineAndTheCloseBoxClosesIt) {
  // The voice file is 24 quoted paths and one empty field. The test looks for voice 10 in the
  // sound log.
  h.WriteFile("Koe07.tcx", [] {
    std::string voices;
    for (int n = 1; n <= 24; ++n) voices += "\"/v/" + std::to_string(n) + ".wav\",";
    return voices + "\"\"";
  }());
  h.StartQuietly();
  Program& p = h.program();
  const Int32 experience = p.main.SouKeikenti;
  // Popup kind 3 is set before the menu is chosen, and the menu item resets it to 0.
  p.tocotte.Popupnosyurui = 3;
  h.Click();
  h.TakeSoundLog();
  // Queues the random value the menu handler draws next, which makes its choice fixed.
  h.random.Push(1);
  h.ChooseMenuItem("mRantya");
  EXPECT_EQ(h.Message(), "はーい！ランチャーを起動します");
  const auto sounds = h.TakeSoundLog();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "voice 10 play"), sounds.end());  // KoeHai
  EXPECT_TRUE(p.TimerRunning("Nikottosuru2"));
  // While the bar is open the toolbar's launcher button shows face 4. Closing it goes back to face
  // 2.
  EXPECT_EQ(p.toolbar.Face(ToolbarButton::kBar5), 4);
  EXPECT_EQ(p.tocotte.Bar5234Frag, 0);
  EXPECT_EQ(p.tocotte.Popupnosyurui, 0);
  EXPECT_EQ(p.talk.DousaFrag, 0);
  EXPECT_TRUE(Logged(h, "＜あなた＞ランチャーを起動して"));
  EXPECT_TRUE(Logged(h, "＜ぺみる＞はーい！ランチャーを起動します"));
  // Experience grows by 2 for the menu item and 1 for each of the two logged lines.
  EXPECT_EQ(p.main.SouKeikenti - experience, 2 + 2);  // the item, and the two logged lines
  EXPECT_TRUE(h.FormShown(kLauncherWindow));

  h.Advance(10000);
  h.CloseForm(kLauncherWindow);
  EXPECT_FALSE(h.FormShown(kLauncherWindow));
  EXPECT_EQ(h.Message(), "＜ランチャーを終了しました＞");
  EXPECT_TRUE(Logged(h, "＜ぺみる＞＜ランチャーを終了しました＞"));
  EXPECT_EQ(p.toolbar.Face(ToolbarButton::kBar5), 2);
  // Closing stops LaunchHyouzi, so no timer is left running for a closed bar.
  EXPECT_FALSE(p.TimerRunning("LaunchHyouzi"));
}

TEST_F(LauncherTest, TheToolbarButtonOpensAndClosesTheBarSayingEachLineOnce) {
  h.StartQuietly();
  Program& p = h.program();
  auto press = [&] {
    // Press and release together make one toolbar click. One click opens the bar, and the next
    // closes it.
    OnToolbarPress(p, ToolbarButton::kBar5, MouseButton::kLeft);
    OnToolbarRelease(p, ToolbarButton::kBar5, MouseButton::kLeft);
  };
  press();
  EXPECT_TRUE(h.FormShown(kLauncherWindow));
  // Enters unregister mode just before closing, to show that the close also ends the mode and its
  // timer.
  h.ClickControl(kLauncherWindow, "Command3");
  press();
  EXPECT_FALSE(h.FormShown(kLauncherWindow));
  EXPECT_EQ(h.Message(), "＜ランチャーを終了しました＞");
  // The closing line reaches the monitor only once, even though closing goes through the toolbar
  // path.
  EXPECT_EQ(std::count_if(h.MonitorLines().begin(), h.MonitorLines().end(),
                          [](const std::string& line) {
                            return line.find("＜ランチャーを終了しました＞") != std::string::npos;
                          }),
            1);
  EXPECT_EQ(p.launcher.KaizyoMode, 0);
  EXPECT_FALSE(p.TimerRunning("GomibakoHyouzi"));
}

}  // namespace
}  // namespace tocotte::testing
