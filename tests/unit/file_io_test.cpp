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

TEST(AtomicWrite, ReplacesTheWholeFile) {
  testing::TempFolder folder;
  const fs::path file = folder.path() / "User07.tcx";
  ASSERT_TRUE(WriteFileAtomic(file, "a much longer first version\r\n"));
  ASSERT_TRUE(WriteFileAtomic(file, "short\r\n"));
  EXPECT_EQ(ReadFileBytes(file), "short\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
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
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST(AtomicWrite, AMissingFolderFailsAndCreatesNothing) {
  testing::TempFolder folder;
  EXPECT_FALSE(WriteFileAtomic(folder.path() / "no" / "such.tcx", "x"));
  EXPECT_FALSE(ReadFileBytes(folder.path() / "no" / "such.tcx").has_value());
  EXPECT_FALSE(ReadFileBytes(folder.path()).has_value());  // a folder is not a file
}

TEST(TextFiles, AreWrittenAsCp932AndAppendedWholeRecords) {
  testing::TempFolder folder;
  const fs::path log = folder.path() / "log.txt";
  ASSERT_TRUE(AppendTextFile(log, "一行目\r\n"));
  ASSERT_TRUE(AppendTextFile(log, "二行目\r\n"));
  EXPECT_EQ(ReadFileBytes(log), "\x88\xEA\x8D\x73\x96\xDA\r\n\x93\xF1\x8D\x73\x96\xDA\r\n");
  bool bad = true;
  EXPECT_EQ(ReadTextFile(log, &bad), "一行目\r\n二行目\r\n");
  EXPECT_FALSE(bad);
}

}  // namespace
}  // namespace tocotte
