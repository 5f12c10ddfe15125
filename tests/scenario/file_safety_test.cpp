// What the user keeps when files go wrong: nothing is saved over a file that was never read,
// a file that is not what its name says is reported for what it is, failed saves are told,
// and saved windows come back on a screen.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "chat/chatbot.h"
#include "core/file_io.h"
#include "core/user_settings.h"
#include "program/life_cycle.h"
#include "tests/scenario/full_disk.h"
#include "tests/scenario/harness.h"

namespace tocotte::testing {
namespace {

namespace fs = std::filesystem;

constexpr char kUserSettings[] =
    "\"はなこ\",\"さん\",0,1,0,1000,0,12000,3000,9,\"65535\",\"False\",\"False\",\"IPAPGothic\","
    ",,,,,,,,,,0,,\"\",1,0,41";

// Matches whole monitor lines exactly. A line that only begins with the text does not count.
bool Shows(const Harness& h, const std::string& line) {
  const auto& lines = h.MonitorLines();
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Start is never called, so the settings were never read. The end must leave the file byte for
// byte as it was and still request one quit.
TEST(FileSafety, AnEndBeforeTheSettingsWereReadSavesNothing) {
  Harness h;
  h.WriteFile("User07.tcx", kUserSettings);
  const auto before = ReadFileBytes(h.FolderPath("User07.tcx"));
  UnloadMainWindow(h.program());  // SIGTERM before the main window loaded
  EXPECT_EQ(ReadFileBytes(h.FolderPath("User07.tcx")), before);
  EXPECT_EQ(h.ui.quit_requests, 1);
  LoadMainWindow(h.program());  // a load that comes after the end does nothing
  EXPECT_EQ(ReadFileBytes(h.FolderPath("User07.tcx")), before);
}

TEST(FileSafety, ASettingsNameThatIsNotAFileIsReportedAndNeverOverwritten) {
  struct Case {
    const char* what;
    void (*make)(const fs::path&);
  };
  const Case cases[] = {
      {"folder", [](const fs::path& p) { fs::create_directory(p); }},
      {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    // Removed first because both create_directory and mkfifo fail when something already exists at
    // the path.
    fs::remove(h.FolderPath("User07.tcx"));
    c.make(h.FolderPath("User07.tcx"));
    h.Start();
    EXPECT_TRUE(Shows(h, SettingsFileNotice("User07.tcx", SettingsFileStatus::kNotAFile)));
    // The notice must name the right cause: something is at the name, so it must not be reported
    // as missing.
    EXPECT_FALSE(Shows(h, SettingsFileNotice("User07.tcx", SettingsFileStatus::kMissing)));
    EXPECT_FALSE(h.Message().empty());  // she greets with the defaults
    UnloadMainWindow(h.program());
    // Neither written over by a regular file nor moved aside into a backup.
    EXPECT_FALSE(fs::is_regular_file(h.FolderPath("User07.tcx")));
    EXPECT_FALSE(fs::exists(h.FolderPath("User07.tcx.bak")));
  }
}

TEST(FileSafety, OtherDataFilesThatAreNotFilesAreReportedOnceAndSheStarts) {
  for (const char* name : {"chat.tcx", "Gazou07.tcx", "Music07.tcx"}) {
    SCOPED_TRACE(name);
    Harness h;
    fs::remove(h.FolderPath(name));
    fs::create_directory(h.FolderPath(name));
    h.Start();
    const std::string told = std::string("■information:") + name + "はファイルではありません";
    // Matched by prefix because the notice may go on after this text. The count must be exactly
    // one, so a second report also fails.
    EXPECT_EQ(std::count_if(h.MonitorLines().begin(), h.MonitorLines().end(),
                            [&](const std::string& line) { return line.starts_with(told); }),
              1);
    EXPECT_FALSE(h.Message().empty());
  }
}

TEST(FileSafety, APreparationListThatIsNoFileIsSaidForWhatItIsAndLeftAlone) {
  const std::string loaded =
      "■information:インターネットから自動収集した予習用会話データを正常にロードしました・・・";
  struct Case {
    const char* what;
    void (*make)(const fs::path&);
    std::string told;
  };
  std::vector<Case> cases = {
      {"folder", [](const fs::path& p) { fs::create_directory(p); }, "はファイルではありません"},
      {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       "はファイルではありません"},
  };
  // Permission bits do not stop the superuser, so the unreadable case can only be built for other
  // users.
  if (::geteuid() != 0) {
    cases.push_back({"unreadable",
                     [](const fs::path& p) {
                       ASSERT_TRUE(WriteFileAtomic(p, "語\r\n"));
                       fs::permissions(p, fs::perms::none);
                     },
                     "を読むことができません（アクセス権がありません）"});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    fs::remove(h.FolderPath("DicTemp.tcx"));
    c.make(h.FolderPath("DicTemp.tcx"));
    // Taken before Start with symlink_status, so the object itself is recorded and no link is
    // followed. After a new word is added and the program ends, the same kind must still be there.
    const auto kind = fs::symlink_status(h.FolderPath("DicTemp.tcx")).type();
    h.Start();
    EXPECT_TRUE(Shows(h, "■information:予習用会話データ（DicTemp.tcx）" + c.told +
                             "。予習用会話データなしで起動します・・・"));
    EXPECT_FALSE(Shows(h, loaded));
    UpdatePrepList(h.program(), {"新語"});
    UnloadMainWindow(h.program());
    EXPECT_EQ(fs::symlink_status(h.FolderPath("DicTemp.tcx")).type(), kind);
  }
  // A fresh harness with its ordinary list shows that the "loaded" line does appear when nothing
  // is wrong. Its absence in the cases above is therefore meaningful.
  Harness h;  // an ordinary list is loaded as before
  h.Start();
  EXPECT_TRUE(Shows(h, loaded));
}

TEST(FileSafety, AChatFileThatCouldNotBeReadIsNeverReplacedAtTheEnd) {
  struct Case {
    const char* what;
    void (*make)(const fs::path&);
    bool (*still)(const fs::path&);
  };
  std::vector<Case> cases = {
      {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       [](const fs::path& p) { return fs::is_fifo(fs::symlink_status(p)); }},
      {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
       [](const fs::path& p) { return fs::is_symlink(p) && fs::is_character_file("/dev/zero"); }},
      {"folder", [](const fs::path& p) { fs::create_directory(p); },
       [](const fs::path& p) { return fs::is_directory(fs::symlink_status(p)); }},
  };
  // Whoever may read every file cannot make one unreadable.
  if (::geteuid() != 0) {
    cases.push_back({"unreadable",
                     [](const fs::path& p) {
                       ASSERT_TRUE(WriteFileAtomic(p, "0\r\n"));
                       fs::permissions(p, fs::perms::none);
                     },
                     [](const fs::path& p) {
                       // A replacement file would normally carry new permissions, so still having
                       // none shows the file was not replaced.
                       return fs::status(p).permissions() == fs::perms::none;
                     }});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    fs::remove(h.FolderPath("chat.tcx"));
    c.make(h.FolderPath("chat.tcx"));
    h.Start();
    UnloadMainWindow(h.program());
    EXPECT_TRUE(c.still(h.FolderPath("chat.tcx")));
    EXPECT_TRUE(h.program().file_problems_told.count("read chat.tcx"));  // said at start
    EXPECT_FALSE(h.program().file_problems_told.count("save chat.tcx"));  // not tried
  }
}

TEST(FileSafety, AnOversizedSettingsFileIsKeptAsBackupAndTheDefaultsAreUsed) {
  Harness h;
  // One byte over kSmallFileLimit is enough to treat the file as damaged.
  h.WriteFile("User07.tcx", std::string(kSmallFileLimit + 1, 'x'));
  h.Start();
  EXPECT_TRUE(Shows(h, SettingsFileNotice("User07.tcx", SettingsFileStatus::kDamaged)));
  // The oversized original survives whole as the backup, while a fresh settings file well under
  // 1000 bytes takes its name.
  EXPECT_GT(fs::file_size(h.FolderPath("User07.tcx.bak")), kSmallFileLimit);
  EXPECT_LT(fs::file_size(h.FolderPath("User07.tcx")), 1000u);
}

TEST(FileSafety, AFailedSaveIsToldOnceInHerVoiceAndTheOldFileStays) {
  Harness h("2026-12-12 10:00:00");
  h.StartQuietly();
  const auto before = ReadFileBytes(h.FolderPath("User07.tcx"));
  // Counts monitor lines that mention the failed save, so a second report would raise the count
  // above one.
  auto told = [&] {
    return std::count_if(h.MonitorLines().begin(), h.MonitorLines().end(), [](const std::string& l) {
      return l.find("User07.tcx を保存できませんでした") != std::string::npos;
    });
  };
  // Cleared so that the check below sees only what the failed save said.
  h.program().tocotte.Message.clear();
  {
    // The disk is full only inside these braces; leaving the scope gives the room back.
    FullDisk full;
    EXPECT_FALSE(WriteUserData(h.program()));
  }
  EXPECT_EQ(h.Message(), "ごめんなさい・・・User07.tcx を保存できませんでした。ディスクがいっぱいかもしれません");
  EXPECT_EQ(told(), 1);
  EXPECT_EQ(ReadFileBytes(h.FolderPath("User07.tcx")), before);

  h.program().tocotte.Message.clear();
  {
    FullDisk full;
    EXPECT_FALSE(WriteUserData(h.program()));
  }
  EXPECT_TRUE(h.Message().empty());  // once a run
  EXPECT_EQ(told(), 1);
  // Outside FullDisk the same call succeeds, so the once-a-run rule silences the message but does
  // not stop later saves.
  EXPECT_TRUE(WriteUserData(h.program()));  // and saves again once there is room
}

TEST(FileSafety, SavedWindowsComeBackOnTheScreen) {
  struct Case {
    const char* what;
    const char* chat_file;
    PixelRect expected;
  };
  // The screen is 1280 × 800 pixels.
  const Case cases[] = {
      {"as saved", "0\r\n1500,3000\r\n3660,7575\r\n1", {200, 100, 505, 244}},
      {"larger than any screen", "0\r\n1500,3000\r\n2147483647,2147483647\r\n1", {0, 0, 1280, 800}},
      // Brought onto the screen at its corner it would cover her (at 800, 200): beside her.
      {"off every screen", "0\r\n-90000,600000\r\n3660,7575\r\n1", {295, 200, 505, 244}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    h.WriteFile("chat.tcx", c.chat_file);
    h.Start();
    // operator[] yields a default rectangle if the window was never placed. Comparing through
    // vectors lets a failure print all four numbers.
    const PixelRect rect = h.ui.window_rects["ChatMonitor"];
    EXPECT_EQ((std::vector<int>{rect.left, rect.top, rect.width, rect.height}),
              (std::vector<int>{c.expected.left, c.expected.top, c.expected.width,
                                c.expected.height}));
  }
}

TEST(FileSafety, AFolderSheCannotWriteIsSaidAtStart) {
  Harness h;
  // Set before Start, because the notice is expected among the start-up lines.
  h.program().folder_not_writable = true;
  h.Start();
  EXPECT_TRUE(Shows(h, "■information:フォルダ " + h.program().ProgramFolder() +
                           " に書き込めないため、今回の設定や会話は保存できません・・・"));
}

TEST(FileSafety, AnEmptyPreparationListCountsNone) {
  Harness h;
  // A list file that exists but is empty must still load and report a count of zero rather than a
  // failure.
  h.WriteFile("DicTemp.tcx", "");
  h.Start();
  EXPECT_TRUE(Shows(h, "■information:予習用会話データ数　0"));
}

}  // namespace
}  // namespace tocotte::testing
