#include "core/file_io.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "core/record_format.h"
#include "tests/scenario/harness.h"

namespace tocotte {
namespace {

namespace fs = std::filesystem;

// Makes every write of this process past limit_bytes fail, as a full disk would.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t limit_bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limited = saved_;
    limited.rlim_cur = limit_bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }

 private:
  rlimit saved_{};
};

std::ptrdiff_t EntriesIn(const fs::path& folder) {
  return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
}

TEST(CheckedRead, TellsEachProblemApart) {
  testing::TempFolder folder;
  const fs::path file = folder.path() / "Koe07.tcx";
  ASSERT_TRUE(WriteFileAtomic(file, "0123456789"));
  ASSERT_TRUE(WriteFileAtomic(folder.path() / "empty.tcx", ""));
  struct Case {
    fs::path path;
    std::size_t max_bytes;
    ReadProblem problem;
    std::optional<std::string> bytes;
  };
  const Case cases[] = {
      {file, 10, ReadProblem::kNone, "0123456789"},  // exactly the bound is allowed
      {file, 9, ReadProblem::kTooLarge, std::nullopt},
      {folder.path() / "empty.tcx", 0, ReadProblem::kNone, ""},  // empty, not missing
      {folder.path() / "none.tcx", 10, ReadProblem::kMissing, std::nullopt},
      {file / "below", 10, ReadProblem::kMissing, std::nullopt},  // a file is no folder
      {folder.path(), 1 << 20, ReadProblem::kNotAFile, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string() + " max " + std::to_string(c.max_bytes));
    const FileRead read = ReadFileChecked(c.path, c.max_bytes);
    EXPECT_EQ(read.problem, c.problem);
    EXPECT_EQ(read.bytes, c.bytes);
    EXPECT_EQ(ReadFileBytes(c.path, c.max_bytes), c.bytes);
  }
}

TEST(CheckedRead, TheDefaultBoundRefusesAFileLargerThanASettingsFile) {
  testing::TempFolder folder;
  const fs::path file = folder.path() / "User07.tcx";
  ASSERT_TRUE(WriteFileAtomic(file, std::string(kSmallFileLimit + 1, 'x')));
  EXPECT_FALSE(ReadFileBytes(file).has_value());
  EXPECT_FALSE(ReadTextFile(file).has_value());
  EXPECT_EQ(ReadTextFile(file, nullptr, kLargeFileLimit)->size(), kSmallFileLimit + 1);
}

TEST(AtomicWrite, ReplacesTheWholeFile) {
  testing::TempFolder folder;
  const fs::path file = folder.path() / "User07.tcx";
  ASSERT_TRUE(WriteFileAtomic(file, "a much longer first version\r\n"));
  ASSERT_TRUE(WriteFileAtomic(file, "short\r\n"));
  EXPECT_EQ(ReadFileBytes(file), "short\r\n");
  EXPECT_EQ(EntriesIn(folder.path()), 1);
}

TEST(AtomicWrite, AFailedWriteLeavesTheOldFileAsItWas) {
  testing::TempFolder folder;
  const fs::path file = folder.path() / "User07.tcx";
  ASSERT_TRUE(WriteFileAtomic(file, "old contents\r\n"));
  std::string error;
  {
    FileSizeLimit full_disk(16);
    EXPECT_FALSE(WriteFileAtomic(file, std::string(4096, 'x'), &error));
  }
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadFileBytes(file), "old contents\r\n");
  // No temporary file is left behind.
  EXPECT_EQ(EntriesIn(folder.path()), 1);
}

TEST(AtomicWrite, AMissingFolderFailsAndCreatesNothing) {
  testing::TempFolder folder;
  std::string error;
  EXPECT_FALSE(WriteFileAtomic(folder.path() / "no" / "such.tcx", "x", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(EntriesIn(folder.path()), 0);
}

TEST(AtomicWrite, TemporariesLeftByAKilledRunDoNotStopTheNextWrite) {
  testing::TempFolder folder;
  const fs::path file = folder.path() / "User07.tcx";
  ASSERT_TRUE(WriteFileAtomic(file.string() + ".tmp", "half of an old"));
  EXPECT_TRUE(WriteFileAtomic(file, "new\r\n"));
  EXPECT_EQ(ReadFileBytes(file), "new\r\n");
}

TEST(Append, AddsToTheEndAndCreatesAMissingFile) {
  testing::TempFolder folder;
  const fs::path log = folder.path() / "log.txt";
  ASSERT_TRUE(AppendTextFile(log, "一行目\r\n"));
  ASSERT_TRUE(AppendTextFile(log, "二行目\r\n"));
  EXPECT_EQ(ReadFileBytes(log), "\x88\xEA\x8D\x73\x96\xDA\r\n\x93\xF1\x8D\x73\x96\xDA\r\n");
  bool bad = true;
  EXPECT_EQ(ReadTextFile(log, &bad), "一行目\r\n二行目\r\n");
  EXPECT_FALSE(bad);
}

TEST(Append, AFailedAppendCutsTheFileBackToItsOldBytes) {
  testing::TempFolder folder;
  const fs::path log = folder.path() / "log.txt";
  const std::string old = "\x88\xEA\x8D\x73\x96\xDA\r\n";  // 一行目
  ASSERT_TRUE(AppendFileBytes(log, old));
  std::string error;
  {
    // Room for part of the new bytes: the write itself gets some of them in first.
    FileSizeLimit full_disk(old.size() + 5);
    EXPECT_FALSE(AppendTextFile(log, "二行目の続き\r\n", &error));
  }
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadFileBytes(log), old);
  ASSERT_TRUE(AppendFileBytes(log, "ok\r\n"));  // and goes on from there
  EXPECT_EQ(ReadFileBytes(log), old + "ok\r\n");
}

TEST(Append, AFailedAppendToANewFileLeavesNoFile) {
  testing::TempFolder folder;
  const fs::path log = folder.path() / "log.txt";
  {
    FileSizeLimit full_disk(4);
    EXPECT_FALSE(AppendFileBytes(log, "more than four bytes\r\n"));
  }
  EXPECT_EQ(EntriesIn(folder.path()), 0);
}

TEST(Append, RefusesAFolder) {
  testing::TempFolder folder;
  std::string error;
  EXPECT_FALSE(AppendFileBytes(folder.path(), "x", &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace tocotte
