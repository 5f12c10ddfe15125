// The data-file reads and writes against what a real file system can put under a name:
// FIFOs, devices, files the process may not read, files that lie about their size, and a
// disk that fills up mid-write.
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <future>
#include <optional>
#include <string>

#include "core/file_io.h"
#include "core/program_folder.h"

namespace tocotte {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class TempFolder {
 public:
  fs::path path() const { return dir_.path().toStdString(); }

 private:
  QTemporaryDir dir_;
};

// Runs call on another thread; if it has not returned in time (it is blocked on the FIFO),
// release() opens the other end so that the thread and the test can end, and the test fails.
template <typename Call>
auto WithinSeconds(Call call, const std::function<void()>& release) {
  auto result = std::async(std::launch::async, call);
  if (result.wait_for(5s) != std::future_status::ready) {
    ADD_FAILURE() << "blocked on a FIFO";
    release();
  }
  return result.get();
}

TEST(DataFiles, AFifoIsRefusedAtOnceNotWaitedOn) {
  TempFolder folder;
  const fs::path fifo = folder.path() / "Koe07.tcx";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0) << std::strerror(errno);
  const ReadProblem read = WithinSeconds(
      [&] { return ReadFileChecked(fifo, kSmallFileLimit).problem; },
      [&] { ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK)); });
  EXPECT_EQ(read, ReadProblem::kNotAFile);
  const bool appended = WithinSeconds(
      [&] { return AppendFileBytes(fifo, "line\r\n"); },
      // Kept open: closing it at once could end the writer with SIGPIPE.
      [&] { (void)::open(fifo.c_str(), O_RDONLY | O_NONBLOCK); });
  EXPECT_FALSE(appended);
}

TEST(DataFiles, SymlinksAreJudgedByWhatTheyPointTo) {
  TempFolder folder;
  ASSERT_TRUE(WriteFileAtomic(folder.path() / "real.tcx", "real\r\n"));
  struct Case {
    const char* target;
    ReadProblem problem;
  };
  const Case cases[] = {
      {"/dev/zero", ReadProblem::kNotAFile},  // endless: a device, never read
      {"/dev/null", ReadProblem::kNotAFile},
      {"gone.tcx", ReadProblem::kMissing},    // dangling
      {"real.tcx", ReadProblem::kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    const fs::path link = folder.path() / "link.tcx";
    fs::remove(link);
    fs::create_symlink(c.target, link);
    EXPECT_EQ(ReadFileChecked(link, kSmallFileLimit).problem, c.problem);
  }
}

// Bytes this process has read so far, by the kernel's count.
long long BytesReadByThisProcess() {
  const auto io = ReadFileBytes("/proc/self/io");
  if (!io) return -1;
  const auto at = io->find("rchar: ");
  return at == std::string::npos ? -1 : std::stoll(io->substr(at + 7));
}

TEST(DataFiles, AFileOverTheBoundIsRefusedByItsSizeWithoutReadingIt) {
  TempFolder folder;
  const fs::path file = folder.path() / "Dic.tcx";
  // Sparse: takes no space, but a reader that trusted only the bound would read 64 MiB.
  constexpr std::size_t kBound = 64u << 20;
  {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, 1ll << 30), 0) << std::strerror(errno);
    ::close(fd);
  }
  const long long before = BytesReadByThisProcess();
  ASSERT_GE(before, 0) << "no count of bytes read in /proc/self/io";
  EXPECT_EQ(ReadFileChecked(file, kBound).problem, ReadProblem::kTooLarge);
  EXPECT_LT(BytesReadByThisProcess() - before, 1 << 20);
}

TEST(DataFiles, AFileLargerThanItClaimsIsStoppedAtTheBound) {
  // Files under /proc say they hold nothing and then give their text.
  const FileRead whole = ReadFileChecked("/proc/self/status", kSmallFileLimit);
  ASSERT_EQ(whole.problem, ReadProblem::kNone);
  EXPECT_EQ(whole.bytes->rfind("Name:", 0), 0u);
  EXPECT_EQ(ReadFileChecked("/proc/self/status", 16).problem, ReadProblem::kTooLarge);
}

// Root reads any file whatever its mode; taking another identity for file access (this
// thread only) lets the permission checks apply.
class FileAccessAs {
 public:
  explicit FileAccessAs(uid_t uid) : saved_(::setfsuid(uid)) {}
  ~FileAccessAs() { ::setfsuid(saved_); }
  static uid_t Current() { return ::setfsuid(static_cast<uid_t>(-1)); }

 private:
  uid_t saved_;
};

TEST(DataFiles, AFileThatMayNotBeReadIsUnreadableNotMissing) {
  TempFolder folder;
  const fs::path closed_file = folder.path() / "User07.tcx";
  const fs::path closed_folder = folder.path() / "closed";
  ASSERT_TRUE(WriteFileAtomic(closed_file, "settings\r\n"));
  fs::create_directory(closed_folder);
  ASSERT_TRUE(WriteFileAtomic(closed_folder / "Koe07.tcx", "voices\r\n"));
  fs::permissions(folder.path(), fs::perms(0755));
  fs::permissions(closed_file, fs::perms::none);
  fs::permissions(closed_folder, fs::perms::none);

  constexpr uid_t kNobody = 65534;
  std::optional<FileAccessAs> other;
  if (::geteuid() == 0) {
    other.emplace(kNobody);
    // Root reads any file; the check needs an ordinary user's file access.
    ASSERT_EQ(FileAccessAs::Current(), kNobody) << "cannot take an ordinary user's file access";
  }
  EXPECT_EQ(ReadFileChecked(closed_file, kSmallFileLimit).problem, ReadProblem::kUnreadable);
  EXPECT_EQ(ReadFileChecked(closed_folder / "Koe07.tcx", kSmallFileLimit).problem,
            ReadProblem::kUnreadable);
  other.reset();
  fs::permissions(closed_folder, fs::perms(0755));  // so that the folder can be removed
}

// A folder on a disk that can be filled: a small tmpfs when the test may mount one,
// otherwise a limit on the size of the files this process writes, which fails writes the
// same way from the program's side. It starts full, with room for kRoom bytes.
class FullDisk : public ::testing::Test {
 protected:
  static constexpr std::size_t kRoom = 64 * 1024;

  void SetUp() override {
    disk_ = root_.path() / "disk";
    fs::create_directory(disk_);
    mounted_ = Mount(0, kRoom);
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved_limit_);
    Fill();
  }
  void TearDown() override {
    if (mounted_) ::umount2(disk_.c_str(), MNT_DETACH);
    setrlimit(RLIMIT_FSIZE, &saved_limit_);
  }

  void Fill() {
    if (mounted_) {
      ASSERT_TRUE(Mount(MS_REMOUNT, kRoom)) << std::strerror(errno);
    } else {
      rlimit limited = saved_limit_;
      limited.rlim_cur = kRoom;
      setrlimit(RLIMIT_FSIZE, &limited);
    }
  }
  void MakeRoom() {
    if (mounted_) {
      ASSERT_TRUE(Mount(MS_REMOUNT, 64 * kRoom)) << std::strerror(errno);
    } else {
      setrlimit(RLIMIT_FSIZE, &saved_limit_);
    }
  }

  TempFolder root_;
  fs::path disk_;

 private:
  bool Mount(unsigned long flags, std::size_t size) {
    return ::mount("tmpfs", disk_.c_str(), "tmpfs", flags | MS_NOSUID | MS_NODEV,
                   ("size=" + std::to_string(size)).c_str()) == 0;
  }

  bool mounted_ = false;
  rlimit saved_limit_{};
};

TEST_F(FullDisk, AFailedAppendCutsTheFileBackToItsOldBytes) {
  const fs::path log = disk_ / "log.txt";
  const std::string old = "\x88\xEA\x8D\x73\x96\xDA\r\n";  // 一行目 in CP932
  ASSERT_TRUE(AppendFileBytes(log, old));
  std::string error;
  EXPECT_FALSE(AppendFileBytes(log, std::string(4 * kRoom, 'x') + "\r\n", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadFileBytes(log), old);
  ASSERT_TRUE(AppendFileBytes(log, "ok\r\n"));  // what was written and cut off is free again
  EXPECT_EQ(ReadFileBytes(log), old + "ok\r\n");
}

TEST_F(FullDisk, AFailedWriteLeavesTheOldFileAndNoTemporary) {
  const fs::path file = disk_ / "Dic.tcx";
  ASSERT_TRUE(WriteFileAtomic(file, "old dictionary\r\n"));
  std::string error;
  EXPECT_FALSE(WriteFileAtomic(file, std::string(4 * kRoom, 'x'), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadFileBytes(file), "old dictionary\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(disk_), fs::directory_iterator()), 1);
}

TEST_F(FullDisk, SeedingNeverLeavesACutShortCopy) {
  FolderLayout layout;
  layout.program_folder = disk_ / "tocotte";
  layout.data_folder = root_.path() / "data";
  const fs::path defaults = layout.data_folder / "defaults";
  const std::string dictionary(4 * kRoom, 'd');
  MakeRoom();
  fs::create_directories(defaults);
  ASSERT_TRUE(WriteFileAtomic(defaults / "Dic.tcx", dictionary));
  ASSERT_TRUE(WriteFileAtomic(defaults / "User07.tcx", "default user\r\n"));
  Fill();

  std::string error;
  EXPECT_FALSE(SeedProgramFolder(layout, &error));
  EXPECT_NE(error.find("Dic.tcx"), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(layout.program_folder / "Dic.tcx"));
  EXPECT_EQ(ReadFileBytes(layout.program_folder / "User07.tcx"), "default user\r\n");

  MakeRoom();
  EXPECT_TRUE(SeedProgramFolder(layout, &error)) << error;
  EXPECT_EQ(ReadFileBytes(layout.program_folder / "Dic.tcx", kLargeFileLimit), dictionary);
}

}  // namespace
}  // namespace tocotte
