// The log window, which reads a day's log back into the chat monitor, and the library
// window, which adds the whole entries of a .dcx file to the dictionary.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "chat/chatbot.h"
#include "chat/dcx_import.h"
#include "chat/log_and_library.h"
#include "core/chat_monitor.h"
#include "core/conversation_files.h"
#include "core/cp932.h"
#include "core/record_format.h"
#include "tests/scenario/harness.h"

namespace tocotte::testing {
namespace {

namespace fs = std::filesystem;

// Reads a file as raw bytes, with no encoding or line-end change, so dictionary files can be
// compared byte for byte.
std::string RawBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes bytes as given, so CRLF and CP932 data reach the file unchanged.
void WriteRaw(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// One entry as Dic.tcx stores it: CP932, CR LF after every line.
std::string Block(const std::string& input) {
  // Each block is 18 lines: the header, input, five outputs, five lists and six empty keys. Every
  // line ends in CR LF.
  std::string block = "[Dic]\r\ninput=" + input + "\r\n";
  for (int i = 1; i <= 5; ++i) block += "output" + std::to_string(i) + "=reply to " + input + "\r\n";
  for (int i = 1; i <= 5; ++i) block += "list" + std::to_string(i) + "=\r\n";
  for (const char* key : {"anime=", "voice=", "category=", "time=", "option=", "memory="}) {
    block += std::string(key) + "\r\n";
  }
  // The text is built in UTF-8 and converted at the end to match the dictionary's CP932 bytes.
  return Utf8ToCp932(block);
}

// True when any line contains the part.
bool Contains(const std::vector<std::string>& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

TEST(LogWindow, OpensFromTheListMenuAndLoadsTheChosenLogOnlyOnceAFileIsChosen) {
  Harness h;
  h.StartQuietly();
  Program& p = h.program();
  h.WriteFile("たろう1211.txt", "9:00:00  ＜ぺみる＞おはよう\n9:00:05  ＜たろう＞やあ\n");
  h.WriteFile("DicUser.dcx", "[Dic]\n");

  // A right click on the chat reply list opens the menu that holds the log list item.
  h.MouseDownOn(kChatWindow, "Henzi", MouseButton::kRight, 30, 100);
  h.ChooseMenuItem("cmKaiwaroguitiran");
  // The window is not shown at once but after a 50 ms timer, and that focus timer has stopped by
  // then.
  EXPECT_FALSE(h.FormShown(kLogWindow));
  h.Advance(50);
  EXPECT_TRUE(h.FormShown(kLogWindow));
  EXPECT_FALSE(p.TimerRunning("KaiwalogSetFocus"));

  // Canonical paths are used because the label shows the resolved folder.
  const fs::path folder = fs::canonical(h.FolderPath(""));
  EXPECT_EQ(h.Control(kLogWindow, "Label2").text, folder.string());
  // Today's log is there already: she writes it as she speaks.
  EXPECT_EQ(h.Control(kLogWindow, "File1").rows(),
            (std::vector<std::string>{"あなた1212.txt", "たろう1211.txt"}));

  // Without a chosen file she asks for one and the window stays open.
  const std::size_t before = h.MonitorLines().size();
  // Clicking OK with no file chosen loads nothing and keeps the window open.
  h.ClickControl(kLogWindow, "LaunchOk");
  EXPECT_EQ(h.Message(), "会話ファイルを選ばないと登録できないの・・あわわーー");
  EXPECT_TRUE(h.FormShown(kLogWindow));
  EXPECT_FALSE(Contains(h.MonitorLines(), "おはよう"));

  h.Advance(5000);
  h.SelectRow(kLogWindow, "File1", 1);
  EXPECT_EQ(h.Control(kLogWindow, "Label2").text, (folder / "たろう1211.txt").string());
  h.ClickControl(kLogWindow, "LaunchOk");
  EXPECT_EQ(h.Message(), "えっと、会話ファイルを読みこみました～・・・");
  EXPECT_FALSE(h.FormShown(kLogWindow));
  const std::vector<std::string>& lines = h.MonitorLines();
  ASSERT_GE(lines.size(), before + 2);
  // The loaded lines are added at the end of the monitor in file order.
  EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()),
            (std::vector<std::string>{"9:00:00  ＜ぺみる＞おはよう", "9:00:05  ＜たろう＞やあ"}));
}

TEST(LogWindow, TheFolderListMovesIntoSubfoldersAndBackAndForgetsTheChosenFile) {
  Harness h;
  h.StartQuietly();
  Program& p = h.program();
  fs::create_directory(h.FolderPath("old logs"));
  h.WriteFile("old logs/たろう0101.txt", "line\n");
  h.WriteFile("a.txt", "line\n");
  OpenLogWindow(p);
  h.Advance(50);
  h.SelectRow(kLogWindow, "File1", 0);
  // Choosing a file sets LogFileChosen to 1. Changing folder must clear it again.
  ASSERT_EQ(p.conversation_files.LogFileChosen, 1);

  const std::vector<std::string>& dirs = h.Control(kLogWindow, "Dir1").rows();
  const auto sub = std::find(dirs.begin(), dirs.end(), "old logs");
  ASSERT_NE(sub, dirs.end());
  h.SelectRow(kLogWindow, "Dir1", static_cast<int>(sub - dirs.begin()));
  // Selecting a row alone does not change folder. It takes the double click.
  h.DoubleClickControl(kLogWindow, "Dir1");
  const fs::path folder = fs::canonical(h.FolderPath(""));
  EXPECT_EQ(h.Control(kLogWindow, "Label2").text, (folder / "old logs").string());
  EXPECT_EQ(h.Control(kLogWindow, "File1").rows(), std::vector<std::string>{"たろう0101.txt"});
  EXPECT_EQ(p.conversation_files.LogFileChosen, 0);

  h.SelectRow(kLogWindow, "Dir1", 1);  // ".."
  h.DoubleClickControl(kLogWindow, "Dir1");
  EXPECT_EQ(h.Control(kLogWindow, "Label2").text, folder.string());
}

TEST(LogWindow, ALongLogGivesTheMonitorOnlyItsLastLinesAndSaysSo) {
  struct Case {
    int lines;
    bool cut;
  };
  // 1500 lines must fit whole and 6000 must be cut, so kLogLoadMaxLines is at least 1500 and below
  // 6000.
  for (const Case c : {Case{1500, false}, Case{6000, true}}) {
    SCOPED_TRACE(c.lines);
    Harness h;
    h.StartQuietly();
    Program& p = h.program();
    std::string log;
    for (int i = 0; i < c.lines; ++i) log += "line " + std::to_string(i) + "\r\n";
    WriteRaw(h.FolderPath("big.txt"), log);
    // Clearing the monitor first lets the line count equal exactly the lines loaded plus any
    // information line.
    p.chat_monitor.HenziList().ClearRows();

    OpenLogInMonitor(p, h.FolderPath("big.txt"));
    const std::vector<std::string>& lines = h.MonitorLines();
    const int kept = std::min<int>(c.lines, kLogLoadMaxLines);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kept + (c.cut ? 1 : 0)));
    EXPECT_EQ(lines.front(), "line " + std::to_string(c.lines - kept));
    EXPECT_EQ(lines[kept - 1], "line " + std::to_string(c.lines - 1));
    EXPECT_EQ(Contains(lines, "■information:"), c.cut);
    if (c.cut) {
      // The added information line names the file's full line count, 6000.
      EXPECT_NE(lines.back().find("6000"), std::string::npos) << lines.back();
    }
  }
}

TEST(LogWindow, AMissingLogIsSaidInTheMonitor) {
  Harness h;
  h.StartQuietly();
  OpenLogInMonitor(h.program(), h.FolderPath("gone.txt"));
  // rfind with position 0 checks that the last line starts with the information prefix naming the
  // file.
  EXPECT_EQ(h.MonitorLines().back().rfind("■information:会話ログ（gone.txt）", 0), 0u)
      << h.MonitorLines().back();
}

TEST(LibraryWindow, AddsOnlyTheWholeEntriesOfAFileAfterTheDictionarysOwnBytes) {
  Harness h;
  h.StartQuietly();
  Program& p = h.program();
  const fs::path dic = h.FolderPath("Dic.tcx");
  // The old bytes and count are taken before the import, so the test can check the entries are
  // only appended.
  const std::string old_bytes = RawBytes(dic);
  const int old_count = p.chatbot.dictionary->EntryCount();
  const std::string good = Block("ライブラリ一") + Block("ライブラリ二") + Block("ライブラリ三");
  // A stray line before the first entry, and an entry cut short at the end.
  WriteRaw(h.FolderPath("DicUser.dcx"), "stray\r\n" + good + "[Dic]\r\ninput=切れた\r\noutput1=x");
  h.WriteFile("notes.txt", "x\n");

  ShowLibraryWindow(p);
  EXPECT_TRUE(h.FormShown(kLibraryWindow));
  EXPECT_EQ(h.Control(kLibraryWindow, "Label1").text, "一覧から辞書ファイルを選んでください");
  // Only .dcx files are listed, so notes.txt is not.
  EXPECT_EQ(h.Control(kLibraryWindow, "File1").rows(), std::vector<std::string>{"DicUser.dcx"});
  h.SelectRow(kLibraryWindow, "File1", 0);
  EXPECT_EQ(h.Control(kLibraryWindow, "Label1").text,
            (fs::canonical(h.FolderPath("")) / "DicUser.dcx").string());

  h.ClickControl(kLibraryWindow, "cmdTuika");
  // Dic.tcx gains exactly the three whole blocks, after its own bytes, with the stray and cut
  // lines left out.
  EXPECT_EQ(RawBytes(dic), old_bytes + good);
  EXPECT_NE(h.Message().find("3個のライブラリーデータを読み込み"), std::string::npos) << h.Message();
  EXPECT_TRUE(Contains(h.MonitorLines(), "壊れた部分4行"));
  EXPECT_EQ(p.chatbot.DicCount, old_count + 3);
  // The new entry's index is past the old count, because added entries come after the existing
  // ones.
  EXPECT_GT(DicLookup(p, "ライブラリ二"), old_count);
  EXPECT_TRUE(p.chatbot.dictionary->LastRead().Whole());

  h.ClickControl(kLibraryWindow, "cmdToziru");
  EXPECT_FALSE(h.FormShown(kLibraryWindow));
}

TEST(LibraryWindow, NothingToAddOrNoFileChosenIsSaidAndLeavesTheDictionaryAlone) {
  Harness h;
  h.StartQuietly();
  Program& p = h.program();
  const fs::path dic = h.FolderPath("Dic.tcx");
  const std::string old_bytes = RawBytes(dic);
  // Counted "[Dic]" lines, but not one whole entry.
  WriteRaw(h.FolderPath("broken.dcx"), "[Dic]\r\ninput=a\r\n[Dic]\r\n[Dic]\r\nnot a key\r\n");

  ShowLibraryWindow(p);
  // Pressing add before choosing a file only shows a message.
  h.ClickControl(kLibraryWindow, "cmdTuika");
  EXPECT_EQ(h.Message(), "＜ファイルを選択してから追加ボタンを押してください＞");

  h.Advance(5000);
  h.SelectRow(kLibraryWindow, "File1", 0);
  h.ClickControl(kLibraryWindow, "cmdTuika");
  EXPECT_NE(h.Message().find("ありませんでした"), std::string::npos) << h.Message();
  EXPECT_EQ(RawBytes(dic), old_bytes);
}

TEST(LibraryImport, EntriesStartOnALineOfTheirOwnAfterADictionaryWithoutAFinalLineEnd) {
  TempFolder folder;
  const fs::path dic = folder.path() / "Dic.tcx";
  // Cutting the last 2 bytes removes the final CR LF, so the dictionary ends without a line end.
  WriteRaw(dic, Block("一").substr(0, Block("一").size() - 2));
  // The file's last line has no end either: the appended block is closed.
  const std::string last = Block("二").substr(0, Block("二").size() - 2);
  // The last block also lacks its final CR LF and is still counted as a whole entry, so there are
  // 2 entries and nothing skipped.
  const DcxBlocks blocks = SoundBlocks(Block("一") + last);
  ASSERT_EQ(blocks.entries, 2);
  EXPECT_EQ(blocks.skipped_lines, 0);
  ASSERT_EQ(AppendToDictionary(dic, blocks), AppendOutcome::kAppended);
  Dictionary dictionary(dic);
  EXPECT_EQ(dictionary.EntryCount(), 3);
  EXPECT_TRUE(dictionary.LastRead().Whole());
  // A line end is added before the appended blocks and the closing CR LF of the last one is
  // restored, so the file is three whole blocks.
  EXPECT_EQ(RawBytes(dic), Block("一") + Block("一") + Block("二"));
}

}  // namespace
}  // namespace tocotte::testing
