// Her five applications: the menus that start and remove them, the registration dialog, and
// what Appre.tcx holds afterwards (or keeps, when something went wrong).
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/application_window.h"
#include "core/chat_monitor.h"
#include "launcher/applications.h"
#include "tests/scenario/full_disk.h"
#include "tests/scenario/harness.h"

namespace tocotte::testing {
namespace {

namespace fs = std::filesystem;

// Slot 2 holds an editor; the others are empty.
constexpr char kOneEditor[] =
    "0,\"\",\"\",\"\"\n"
    "2,\"エディタ\",\"/usr/bin\",\"/usr/bin/editor\"\n"
    "0,\"\",\"\",\"\"\n"
    "0,\"\",\"\",\"\"\n"
    "0,\"\",\"\",\"\"\n";

// Reads the whole file in binary mode so comparisons see every byte, line endings included; a file
// that cannot be opened reads as an empty string.
std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes a one-line script and then sets exactly the permissions given, so a test decides which
// files are executable; the dialog test below lists the owner_all script and the .desktop file but
// not notes.txt.
void MakeFile(const fs::path& path, fs::perms perms) {
  std::ofstream(path) << "#!/bin/sh\n";
  fs::permissions(path, perms);
}

// Counts the lines holding the part anywhere, so a test can check that a notice was logged exactly
// once and not repeated.
std::size_t CountContaining(const std::vector<std::string>& lines, const std::string& part) {
  return std::count_if(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

// Drives her application menus and the dialog on one harness.
struct Scenario {
  Harness h{"2026-12-12 10:00:00"};

  // Every scenario starts the program before any step runs, so each test or case begins from a
  // started program.
  Scenario() { h.StartQuietly(); }

  // Clicks her and chooses the item from the menu she offers, with the draw for her line.
  void Choose(const std::string& item, int draw = 0) {
    h.Click();
    // The draw is queued before the choice because choosing the item consumes it to pick her
    // reply.
    h.random.Push(draw);
    h.ChooseMenuItem(item);
  }
  // Lets her expression end, so that the gate is free again.
  void Rest() { h.Advance(3000); }
  // Her application menu, opened from the talk menu.
  void OpenAppli() {
    // Rest follows because the next Choose would otherwise meet her still-running expression; the
    // close test shows a click is ignored in that state.
    Choose("mAppli");
    Rest();
  }
  // Reads the most recently shown popup, so a menu must have been opened first; calling back() on
  // an empty popup list is undefined.
  std::vector<std::string> ShownCaptions() const {
    std::vector<std::string> captions;
    for (const MenuEntry& entry : h.ui.popups.back().items) captions.push_back(entry.caption);
    return captions;
  }
  // The unregistered slot's item opens the dialog.
  void OpenDialog(int slot) {
    // Only an empty slot's item opens the dialog; a registered slot starts its program instead.
    OpenAppli();
    Choose("mAppre" + std::to_string(slot));
    Rest();
  }
  // Canonical form resolves links, so it matches the folder text the dialog shows; it throws if
  // the folder does not exist.
  fs::path Folder() const { return fs::canonical(h.FolderPath("")); }
  // Returns the row's index in the control. A missing row records a failure and still returns
  // rows.size(), so the test goes on.
  int Row(const std::string& control, const std::string& row) const {
    const std::vector<std::string>& rows = h.Control(kApplicationWindow, control).rows();
    const auto at = std::find(rows.begin(), rows.end(), row);
    EXPECT_NE(at, rows.end()) << row;
    return static_cast<int>(at - rows.begin());
  }
};

// Scenario supplies h, so TEST_F bodies use the harness directly, started once per test.
struct ApplicationsTest : ::testing::Test, Scenario {};

TEST_F(ApplicationsTest, TheMenuShowsRegisteredNamesAndTheDefaultsForEmptySlots) {
  h.WriteFile("Appre.tcx", kOneEditor);
  const std::string before = Bytes(h.FolderPath("Appre.tcx"));
  Choose("mAppli", 4);
  EXPECT_EQ(h.Message(), "分かったわ　アプリケーションを起動しますよーーー！");
  EXPECT_EQ(h.program().tocotte.Popupnosyurui, 140);
  // The user's words are the item's caption of the day.
  const std::string& said = h.MonitorLines().end()[-2];
  // The "＞" bracket is three bytes in UTF-8, so find plus 3 skips past it to the words.
  EXPECT_EQ(said.substr(said.find("＞") + 3), h.program().menus.Caption("mAppli"));
  // A second click shows the application menu: slot 2 carries the registered name, and the other
  // slots carry their default captions.
  h.Click();
  EXPECT_EQ(ShownCaptions(),
            (std::vector<std::string>{"アプリケーション１", "エディタ", "アプリケーション３",
                                      "アプリケーション４", "アプリケーション５", "-", "登録を解除する"}));
  // Only looked at: the file stays as it was.
  EXPECT_EQ(Bytes(h.FolderPath("Appre.tcx")), before);
}

// Each case builds its own Scenario, so the shell log, the file and the messages never carry over
// from one case to the next.
TEST(Applications, ARegisteredSlotStartsItsProgramInItsFolderOrSaysWhyNot) {
  struct Case {
    const char* what;
    const char* record;  // slot 1
    int shell_result;
    const char* shell_log;  // "" for no call
    const char* message;
  };
  const Case cases[] = {
      {"started", "1,\"エディタ\",\"/usr/bin\",\"/usr/bin/editor\"", kShellSuccess,
       "open /usr/bin/editor in /usr/bin", "エディタを起動しました"},
      {"gone", "1,\"エディタ\",\"/usr/bin\",\"/usr/bin/editor\"", 2,
       "open /usr/bin/editor in /usr/bin", "＜ファイルが見つかりません＞"},
      {"no program for it", "1,\"絵\",\"/home/a\",\"/home/a/e.desktop\"", 31,
       "open /home/a/e.desktop in /home/a", "＜関連付けが指定されていません＞"},
      {"written on another system", "1,\"メモ帳\",\"C:\\WINDOWS\",\"C:\\WINDOWS\\notepad.exe\"",
       kShellSuccess, "", "＜ファイルが見つかりません＞"},
      {"relative", "1,\"スクリプト\",\"\",\"run.sh\"", kShellSuccess, "", "＜ファイルが見つかりません＞"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s;
    Harness& h = s.h;
    // The given record fills slot 1 and four empty records follow, with "\n" endings; the
    // program's own writes use "\r\n".
    std::string file = std::string(c.record) + "\n";
    for (int n = 2; n <= 5; ++n) file += "0,\"\",\"\",\"\"\n";
    h.WriteFile("Appre.tcx", file);
    // The fake shell returns this result, which selects her message.
    h.shell.next_result = c.shell_result;
    s.OpenAppli();
    s.Choose("mAppre1");
    // *c.shell_log is false for an empty string, meaning the shell must not have been called at
    // all.
    EXPECT_EQ(h.shell.log, *c.shell_log ? std::vector<std::string>{c.shell_log} : std::vector<std::string>{});
    EXPECT_EQ(h.Message(), c.message);
    EXPECT_NE(h.MonitorLines().back().find(c.message), std::string::npos);
    EXPECT_FALSE(h.FormShown(kApplicationWindow));
    // The notice that the path is not a full path appears exactly once, and only in the cases
    // where the shell was never called.
    EXPECT_EQ(CountContaining(h.MonitorLines(), "フルパスではない"), *c.shell_log ? 0u : 1u);
  }
}

TEST_F(ApplicationsTest, AnUnregisteredItemOpensTheDialogForItsSlotListingWhatCanBeStarted) {
  MakeFile(h.FolderPath("run.sh"), fs::perms::owner_all);
  MakeFile(h.FolderPath("editor.desktop"), fs::perms::owner_read | fs::perms::owner_write);
  MakeFile(h.FolderPath("notes.txt"), fs::perms::owner_read | fs::perms::owner_write);
  OpenAppli();
  // The draw 3 picks her line; the dialog opens for slot 3 with its default name in Text1.
  Choose("mAppre3", 3);
  EXPECT_EQ(h.Message(), "えーと、登録ウインドウでお好みのアプリを設定してください");
  EXPECT_EQ(h.program().tocotte.Popupnosyurui, 0);
  ASSERT_TRUE(h.FormShown(kApplicationWindow));
  EXPECT_EQ(h.Control(kApplicationWindow, "Text1").text, "アプリケーション３");
  EXPECT_EQ(h.Control(kApplicationWindow, "Label2").text, Folder().string());
  // Only editor.desktop and run.sh are listed, in sorted order; notes.txt is left out.
  EXPECT_EQ(h.Control(kApplicationWindow, "File1").rows(),
            (std::vector<std::string>{"editor.desktop", "run.sh"}));
  EXPECT_EQ(h.program().applications.AppreSlot, 3);
}

TEST_F(ApplicationsTest, OkRegistersThePickedFileAndWritesTheRecordBeforeSheSaysSo) {
  MakeFile(h.FolderPath("run.sh"), fs::perms::owner_all);
  OpenDialog(3);
  // Selecting a row replaces the folder shown in Label2 with the full path of the picked file.
  h.SelectRow(kApplicationWindow, "File1", Row("File1", "run.sh"));
  const std::string path = (Folder() / "run.sh").string();
  EXPECT_EQ(h.Control(kApplicationWindow, "Label2").text, path);
  // A comma and a quote in the name would break the record.
  h.TypeInto(kApplicationWindow, "Text1", "メモ帳,\"改\"");
  h.random.Push(0);
  h.ClickControl(kApplicationWindow, "Command1");
  // The comma and the quotes come back as full-width characters, so the name can no longer break
  // the record.
  EXPECT_EQ(h.Message(), "メモ帳，＂改＂を登録完了しました！");
  EXPECT_EQ(h.MonitorLines().back().substr(h.MonitorLines().back().find("＞") + 3),
            "メモ帳，＂改＂を登録完了しました！");
  EXPECT_FALSE(h.FormShown(kApplicationWindow));
  // After saving, all five records are rewritten with "\r\n" endings; slot 3 holds the name, then
  // the folder, then the full path.
  const std::string empty = "0,\"\",\"\",\"\"\r\n";
  EXPECT_EQ(h.ReadFile("Appre.tcx"), empty + empty + "3,\"メモ帳，＂改＂\",\"" + Folder().string() +
                                         "\",\"" + path + "\"\r\n" + empty + empty);

  Rest();
  OpenAppli();
  h.Click();
  // Index 2 is slot 3, because captions start at slot 1.
  EXPECT_EQ(ShownCaptions()[2], "メモ帳，＂改＂");
  h.random.Push(0);
  h.ChooseMenuItem("mAppre3");
  // The program is started through the shell with the stored folder as its working folder.
  EXPECT_EQ(h.shell.log.back(), "open " + path + " in " + Folder().string());
  EXPECT_EQ(h.Message(), "メモ帳，＂改＂を起動しました");
}

TEST_F(ApplicationsTest, ADoubleClickOnAFileRegistersItAtOnce) {
  h.WriteFile("Appre.tcx", kOneEditor);
  MakeFile(h.FolderPath("run.sh"), fs::perms::owner_all);
  OpenDialog(1);
  h.SelectRow(kApplicationWindow, "File1", Row("File1", "run.sh"));
  h.random.Push(3);
  // A double-click registers straight away without Command1, under the default name left in Text1.
  h.DoubleClickControl(kApplicationWindow, "File1");
  EXPECT_EQ(h.Message(), "アプリケーション１を登録完了です☆");
  EXPECT_FALSE(h.FormShown(kApplicationWindow));
  // The slot that was there already stays as it was.
  const std::optional<std::string> file = h.ReadFile("Appre.tcx");
  ASSERT_TRUE(file);
  // The leading "\r\n" pins the editor record as the second line; the next check shows slot 1 now
  // comes first.
  EXPECT_NE(file->find("\r\n2,\"エディタ\",\"/usr/bin\",\"/usr/bin/editor\"\r\n"), std::string::npos);
  EXPECT_EQ(file->substr(0, 2), "1,");
}

TEST_F(ApplicationsTest, OkIsRefusedWithoutAFileAndForAPathTheFileCannotHold) {
  MakeFile(h.FolderPath("a\"b"), fs::perms::owner_all);
  OpenDialog(2);
  h.random.Push(2);
  // Command1 is clicked with no file selected.
  h.ClickControl(kApplicationWindow, "Command1");
  EXPECT_EQ(h.Message(), "アプリケーションを選ばないと登録できないの・・うるうる");
  EXPECT_TRUE(h.FormShown(kApplicationWindow));
  Rest();

  // A file name containing a quote gives a path the record cannot hold, so registration is
  // refused.
  h.SelectRow(kApplicationWindow, "File1", Row("File1", "a\"b"));
  h.ClickControl(kApplicationWindow, "Command1");
  EXPECT_NE(h.Message().find("記録できない文字"), std::string::npos) << h.Message();
  EXPECT_TRUE(h.FormShown(kApplicationWindow));
  // Nothing is written, and ApprePath, indexed by slot number in these tests, stays empty.
  EXPECT_FALSE(fs::exists(h.FolderPath("Appre.tcx")));
  EXPECT_TRUE(h.program().applications.ApprePath[2].empty());
}

TEST_F(ApplicationsTest, WhileSheReadsOkOnlyClosesHerBook) {
  MakeFile(h.FolderPath("run.sh"), fs::perms::owner_all);
  OpenDialog(1);
  h.SelectRow(kApplicationWindow, "File1", Row("File1", "run.sh"));
  // An enabled Khonwoyomu timer puts her in the reading state, in which OK only starts
  // Honwotoziru.
  h.program().SetTimerEnabled("Khonwoyomu", true);
  h.ClickControl(kApplicationWindow, "Command1");
  EXPECT_EQ(h.Message(), "何か御用ですか？");
  EXPECT_TRUE(h.program().TimerRunning("Honwotoziru"));
  EXPECT_TRUE(h.FormShown(kApplicationWindow));
  EXPECT_FALSE(fs::exists(h.FolderPath("Appre.tcx")));
}

TEST_F(ApplicationsTest, CloseSaysGoodbyeOnlyWhenSheIsFreeAndOtherwiseStaysOpen) {
  OpenAppli();
  Choose("mAppre4");
  ASSERT_TRUE(h.FormShown(kApplicationWindow));
  const std::string busy_line = h.Message();
  // Command2 is ignored here because the expression started by the choice is still running.
  h.ClickControl(kApplicationWindow, "Command2");  // her expression still runs
  EXPECT_TRUE(h.FormShown(kApplicationWindow));
  EXPECT_EQ(h.Message(), busy_line);
  Rest();
  h.random.Push(3);
  h.ClickControl(kApplicationWindow, "Command2");
  EXPECT_EQ(h.Message(), "と、と、登録するっていったのに～～（泣）");
  EXPECT_FALSE(h.FormShown(kApplicationWindow));
}

TEST_F(ApplicationsTest, AClickOnHerOrIntoTheChatLogClosesTheDialog) {
  OpenDialog(1);
  // Clicking her closes the dialog; it is opened again before the mouse-down into the Henzi list
  // is tried.
  h.Click();
  EXPECT_FALSE(h.FormShown(kApplicationWindow));
  OpenDialog(1);
  h.MouseDownOn(kChatWindow, "Henzi", MouseButton::kLeft, 30, 100);
  EXPECT_FALSE(h.FormShown(kApplicationWindow));
}

TEST_F(ApplicationsTest, RemovingARegisteredSlotEmptiesItsRecordAndAnEmptyOneWritesNothing) {
  h.WriteFile("Appre.tcx", kOneEditor);
  const std::string before = Bytes(h.FolderPath("Appre.tcx"));
  OpenAppli();
  Choose("mTourokukaizyo", 1);
  EXPECT_EQ(h.Message(), "了解です　登録を解除したいアプリを選んで下さい");
  EXPECT_EQ(h.program().tocotte.Popupnosyurui, 141);
  Rest();
  h.Click();
  EXPECT_EQ(ShownCaptions(),
            (std::vector<std::string>{"アプリケーション１", "エディタ", "アプリケーション３",
                                      "アプリケーション４", "アプリケーション５", "-", "解除をやめる"}));

  h.random.Push(0);
  // Slot 4 is empty, so the only result is a message and the file stays byte-for-byte as it was.
  h.ChooseMenuItem("mdelAppre4");
  EXPECT_EQ(h.Message(), "＜登録されていません＞");
  EXPECT_EQ(h.program().tocotte.Popupnosyurui, 0);
  EXPECT_EQ(Bytes(h.FolderPath("Appre.tcx")), before);
  Rest();

  OpenAppli();
  Choose("mTourokukaizyo");
  Rest();
  Choose("mdelAppre2");
  EXPECT_EQ(h.Message(), "エディタを登録から解除しました");
  const std::string empty = "0,\"\",\"\",\"\"\r\n";
  // A removed record keeps its slot number with empty fields, while slots that were never filled
  // are written back as 0.
  EXPECT_EQ(h.ReadFile("Appre.tcx"), empty + "2,\"\",\"\",\"\"\r\n" + empty + empty + empty);
}

TEST_F(ApplicationsTest, KeepingTheRegistrationsOnlyAnswers) {
  OpenAppli();
  Choose("mTourokukaizyo");
  Rest();
  Choose("mKaizyoyameru", 2);
  EXPECT_EQ(h.Message(), "ずるーー＠＠＠！");
  EXPECT_TRUE(h.program().TimerRunning("Gaantosuru"));
  EXPECT_EQ(h.program().tocotte.Popupnosyurui, 0);
  // Keeping the registrations writes nothing, so the file never comes into being.
  EXPECT_FALSE(fs::exists(h.FolderPath("Appre.tcx")));
}

TEST_F(ApplicationsTest, AFailedSaveIsSaidAndNothingChangesInMemoryOrOnDisk) {
  h.WriteFile("Appre.tcx", kOneEditor);
  const std::string before = Bytes(h.FolderPath("Appre.tcx"));
  MakeFile(h.FolderPath("run.sh"), fs::perms::owner_all);
  OpenDialog(1);
  h.SelectRow(kApplicationWindow, "File1", Row("File1", "run.sh"));
  {
    // The save fails while this object lives, as the assertions after the block show, and the
    // failure ends at the closing brace.
    FullDisk full;
    h.ClickControl(kApplicationWindow, "Command1");
  }
  EXPECT_EQ(h.Message(), "ごめんなさい・・・アプリケーション１を登録できませんでした（Appre.tcx に保存できませんでした）");
  EXPECT_TRUE(h.FormShown(kApplicationWindow));
  // Memory is left unchanged as well: slot 1 gets no path.
  EXPECT_TRUE(h.program().applications.ApprePath[1].empty());
  EXPECT_EQ(Bytes(h.FolderPath("Appre.tcx")), before);
  EXPECT_EQ(CountContaining(h.MonitorLines(), "Appre.tcx を保存できませんでした"), 1u);
  h.CloseForm(kApplicationWindow);
  Rest();

  OpenAppli();
  Choose("mTourokukaizyo");
  Rest();
  h.Click();
  {
    // The removal's save fails in the same way, so the editor's name stays in memory.
    FullDisk full;
    h.ChooseMenuItem("mdelAppre2");
  }
  EXPECT_EQ(h.Message(), "ごめんなさい・・・エディタの登録を解除できませんでした（Appre.tcx に保存できませんでした）");
  EXPECT_EQ(h.program().applications.AppreName[2], "エディタ");
  EXPECT_EQ(Bytes(h.FolderPath("Appre.tcx")), before);
}

TEST_F(ApplicationsTest, ADamagedFileIsKeptAsBackupToldOnceAndReadAsFarAsItGoes) {
  // The second record has only three fields, so reading stops there and slot 2 shows its default
  // caption.
  h.WriteFile("Appre.tcx", "1,\"エディタ\",\"/usr/bin\",\"/usr/bin/editor\"\n2,\"絵\",\"/a\"\n");
  const std::string before = Bytes(h.FolderPath("Appre.tcx"));
  OpenAppli();
  h.Click();
  EXPECT_EQ(ShownCaptions()[0], "エディタ");
  EXPECT_EQ(ShownCaptions()[1], "アプリケーション２");
  // The damaged file is copied unchanged to Appre.tcx.bak, and the original is left in place.
  EXPECT_EQ(Bytes(h.FolderPath("Appre.tcx.bak")), before);
  EXPECT_EQ(Bytes(h.FolderPath("Appre.tcx")), before);
  h.ChooseMenuItem("mAppre1");
  Rest();
  OpenAppli();
  // The menu is read twice, but the notice about the damaged file is logged once.
  EXPECT_EQ(CountContaining(h.MonitorLines(), "■information:Appre.tcx が壊れていた"), 1u);
}

}  // namespace
}  // namespace tocotte::testing
