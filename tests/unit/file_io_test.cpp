/*
 * Exercises the file helpers: bounded reads that tell a missing file, an over-large one and a
 * non-file apart; atomic writes that replace a file whole, keep its mode, owner and symbolic
 * links, and leave no temporary behind; appends that go back to the old bytes on failure; and
 * removal of temporaries left by ended processes. Each test works in its own TempFolder. The
 * helpers FileSizeLimit and Umask change process-wide settings and restore them when they go out
 * of scope. Folder entries are counted afterwards to show nothing extra was created or left over.
 */
#include "core/file_io.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "core/record_format.h"
#include "tests/scenario/harness.h"

namespace tocotte {
namespace {

namespace fs = std::filesystem;

// Makes every write of this process past limit_bytes fail, as a full disk would.
class FileSizeLimit {
 public:
  // SIGXFSZ is ignored first because that signal's default action ends the process when a write
  // passes RLIMIT_FSIZE; with the signal ignored, the write fails instead, and that failure is
  // what the code under test must handle. Only the soft limit is lowered, so the destructor can
  // raise it back to the saved value.
  explicit FileSizeLimit(rlim_t limit_bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limited = saved_;
    limited.rlim_cur = limit_bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  // Puts the saved soft and hard limits back, so later tests in the same process can write freely
  // again.
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }

 private:
  // Both limits as they were before construction; the destructor reads them back.
  rlimit saved_{};
};

// Counts every entry directly in folder, including temporaries and hidden files, without
// descending into subfolders.
std::ptrdiff_t EntriesIn(const fs::path& folder) {
  return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
}

// Each case pairs a path and a bound with the problem ReadFileChecked must report and the bytes it
// must return, and ReadFileBytes must agree with it. The 10-byte file passes with bound 10 and
// fails with 9, so the bound is inclusive. A path below a regular file counts as missing rather
// than as a separate problem.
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

// A file of kSmallFileLimit + 1 bytes is refused by ReadFileBytes and ReadTextFile at their
// default bound, but ReadTextFile returns it whole with kLargeFileLimit. So the default bound is
// at most kSmallFileLimit, and nullptr is accepted for the bad-text flag.
TEST(CheckedRead, TheDefaultBoundRefusesAFileLargerThanASettingsFile) {
  testing::TempFolder folder;
  const fs::path file = folder.path() / "User07.tcx";
  ASSERT_TRUE(WriteFileAtomic(file, std::string(kSmallFileLimit + 1, 'x')));
  EXPECT_FALSE(ReadFileBytes(file).has_value());
  EXPECT_FALSE(ReadTextFile(file).has_value());
  EXPECT_EQ(ReadTextFile(file, nullptr, kLargeFileLimit)->size(), kSmallFileLimit + 1);
}

// Writing a short version over a longer one leaves only the short bytes, so the file is replaced
// and not overwritten in place, and the single remaining entry shows no temporary is left.
TEST(AtomicWrite, ReplacesTheWholeFile) {
  testing::TempFolder folder;
  const fs::path file = folder.path() / "User07.tcx";
  ASSERT_TRUE(WriteFileAtomic(file, "a much longer first version\r\n"));
  ASSERT_TRUE(WriteFileAtomic(file, "short\r\n"));
  EXPECT_EQ(ReadFileBytes(file), "short\r\n");
  EXPECT_EQ(EntriesIn(folder.path()), 1);
}

// With a 16-byte limit the 4096-byte write fails partway through; the old contents must survive
// unchanged and the error text must be filled in.
TEST(AtomicWrite, AFailedWriteLeavesTheOldFileAsItWas) {
  testing::TempFolder folder;
  const fs::path file = folder.path() / "User07.tcx";
  ASSERT_TRUE(WriteFileAtomic(file, "old contents\r\n"));
  std::string error;
  {
    // Kept in its own block, so the limit is lifted before the file is read back and before later
    // tests run.
    FileSizeLimit full_disk(16);
    EXPECT_FALSE(WriteFileAtomic(file, std::string(4096, 'x'), &error));
  }
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadFileBytes(file), "old contents\r\n");
  // No temporary file is left behind.
  EXPECT_EQ(EntriesIn(folder.path()), 1);
}

// The parent folder is not created on demand: the write fails with an error and the test folder
// stays empty.
TEST(AtomicWrite, AMissingFolderFailsAndCreatesNothing) {
  testing::TempFolder folder;
  std::string error;
  EXPECT_FALSE(WriteFileAtomic(folder.path() / "no" / "such.tcx", "x", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(EntriesIn(folder.path()), 0);
}

// A stale file with the target's name plus .tmp is put in the way first, and the next atomic write
// must still succeed, so WriteFileAtomic does not depend on that name being free.
TEST(AtomicWrite, TemporariesLeftByAKilledRunDoNotStopTheNextWrite) {
  testing::TempFolder folder;
  const fs::path file = folder.path() / "User07.tcx";
  ASSERT_TRUE(WriteFileAtomic(file.string() + ".tmp", "half of an old"));
  EXPECT_TRUE(WriteFileAtomic(file, "new\r\n"));
  EXPECT_EQ(ReadFileBytes(file), "new\r\n");
}

// The first AppendTextFile creates the file and the second adds after it. The raw bytes read back
// are the encoded form of the lines, not the UTF-8 that was passed in, while ReadTextFile decodes
// them again; bad starts true to prove the call writes false into it.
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

// The limit lets the append write five bytes past the old end before it fails, so the helper must
// cut the file back to its old length; a later append then continues from the old end with no
// leftover bytes.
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

// With a 4-byte limit the first append to a file that did not exist fails, and the partly written
// file is removed instead of being left short.
TEST(Append, AFailedAppendToANewFileLeavesNoFile) {
  testing::TempFolder folder;
  const fs::path log = folder.path() / "log.txt";
  {
    FileSizeLimit full_disk(4);
    EXPECT_FALSE(AppendFileBytes(log, "more than four bytes\r\n"));
  }
  EXPECT_EQ(EntriesIn(folder.path()), 0);
}

// An append aimed at a directory fails and reports an error text.
TEST(Append, RefusesAFolder) {
  testing::TempFolder folder;
  std::string error;
  EXPECT_FALSE(AppendFileBytes(folder.path(), "x", &error));
  EXPECT_FALSE(error.empty());
}

// Uses lstat, not stat, so a symbolic link is described itself rather than its target. A failing
// call is recorded as a test failure, and the zeroed struct is returned.
struct stat StatOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info;
}

// Sets the process's umask for one test and puts the old one back.
class Umask {
 public:
  // umask returns the previous mask, which is kept so the destructor can restore it; the mask is
  // process-wide, so it should not outlive the test case that sets it.
  explicit Umask(mode_t mask) : saved_(::umask(mask)) {}
  ~Umask() { ::umask(saved_); }

 private:
  mode_t saved_;
};

// Each mode, including read-only 0444, is set on the old file and must be carried over to the
// replacement, and the write must succeed even when the file is read-only.
TEST(AtomicWrite, TheReplacedFileKeepsItsModeAndOwner) {
  testing::TempFolder folder;
  const fs::path file = folder.path() / "User07.tcx";
  for (const mode_t mode : {0600, 0640, 0604, 0444}) {
    SCOPED_TRACE(mode);
    ASSERT_TRUE(WriteFileAtomic(file, "old\r\n"));
    ASSERT_EQ(::chmod(file.c_str(), mode), 0);
    ASSERT_TRUE(WriteFileAtomic(file, "new\r\n"));
    // The mask 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type
    // bits.
    EXPECT_EQ(StatOf(file).st_mode & 07777, mode);
    EXPECT_EQ(ReadFileBytes(file), "new\r\n");
  }
  // The owner and group are kept: another user's where the process may give files away
  // (root), else the user's own with the group it has.
  const uid_t owner = ::geteuid() == 0 ? 65534 : ::geteuid();
  // Under root the file is given to ids other than the process's own, so copying the owner is
  // really tested; other users can only chown to themselves and their own group.
  const gid_t group = ::geteuid() == 0 ? 65534 : ::getegid();
  ASSERT_EQ(::chown(file.c_str(), owner, group), 0);
  ASSERT_TRUE(WriteFileAtomic(file, "newer\r\n"));
  EXPECT_EQ(StatOf(file).st_uid, owner);
  EXPECT_EQ(StatOf(file).st_gid, group);
}

// For every case, both a new atomic write and a new append must end with the given mode.
// kUsersChoice gives 0666 minus the umask, so 022 gives 0644 and 002 gives 0664, while kPrivate
// gives 0600 whatever the umask.
TEST(AtomicWrite, ANewFileTakesTheUmaskOrIsPrivate) {
  struct Case {
    mode_t umask;
    NewFileAccess access;
    mode_t mode;
  };
  const Case cases[] = {
      {022, NewFileAccess::kUsersChoice, 0644},
      {077, NewFileAccess::kUsersChoice, 0600},
      {002, NewFileAccess::kUsersChoice, 0664},
      {022, NewFileAccess::kPrivate, 0600},
      {002, NewFileAccess::kPrivate, 0600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.umask) + " -> " + std::to_string(c.mode));
    testing::TempFolder folder;
    // Set inside the loop, so each case runs under its own mask and the old mask returns at the
    // end of the iteration.
    Umask umask(c.umask);
    ASSERT_TRUE(WriteFileAtomic(folder.path() / "written", "x", nullptr, c.access));
    ASSERT_TRUE(AppendFileBytes(folder.path() / "appended", "x", nullptr, c.access));
    EXPECT_EQ(StatOf(folder.path() / "written").st_mode & 07777, c.mode);
    EXPECT_EQ(StatOf(folder.path() / "appended").st_mode & 07777, c.mode);
  }
}

// Writing through a symbolic link in the program folder must leave the link text unchanged and put
// the bytes into the file the link resolves to. The cases cover an absolute target, a relative
// one, a chain through a second link, and a dangling link whose target does not exist yet. An
// existing target keeps its 0600 mode.
TEST(AtomicWrite, ALinkStaysALinkAndTheFileItNamesGetsTheBytes) {
  testing::TempFolder folder;
  const fs::path synced = folder.path() / "synced";
  const fs::path program = folder.path() / "program";
  fs::create_directories(synced / "deeper");
  fs::create_directories(program);
  struct Case {
    const char* what;
    fs::path link_text;  // what the link in the program folder says
    fs::path target;     // the file that must get the bytes
    fs::path via;        // a link in between, if any
  };
  const Case cases[] = {
      {"absolute", synced / "User07.tcx", synced / "User07.tcx", {}},
      {"relative", "../synced/chat.tcx", synced / "chat.tcx", {}},
      {"a chain", synced / "hop", synced / "deeper" / "memo.tcx", synced / "hop"},
      {"dangling", synced / "new.tcx", synced / "new.tcx", {}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own link name (file0, file1 and so on), so links from earlier cases do
    // not get in the way.
    const fs::path name = program / ("file" + std::to_string(n++));
    // The middle link's relative text is resolved against synced, so it points to
    // synced/deeper/memo.tcx.
    if (!c.via.empty()) fs::create_symlink("deeper/memo.tcx", c.via);
    // The dangling case has no target yet, so it has no old file and no mode to check.
    if (std::string(c.what) != "dangling") {
      ASSERT_TRUE(WriteFileAtomic(c.target, "old"));
      ASSERT_EQ(::chmod(c.target.c_str(), 0600), 0);
    }
    fs::create_symlink(c.link_text, name);
    ASSERT_TRUE(WriteFileAtomic(name, "new bytes"));
    EXPECT_TRUE(fs::is_symlink(name));
    EXPECT_EQ(fs::read_symlink(name), c.link_text);
    EXPECT_EQ(ReadFileBytes(c.target), "new bytes");
    if (std::string(c.what) != "dangling") {
      EXPECT_EQ(StatOf(c.target).st_mode & 07777, 0600u);
    }
    if (!c.via.empty()) {
      EXPECT_TRUE(fs::is_symlink(c.via));
    }
    // The bytes were written beside the target, and nothing is left over there or here.
    for (const fs::path& where : {program, synced, synced / "deeper"}) {
      for (const auto& entry : fs::directory_iterator(where)) {
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
      }
    }
  }
}

// A FIFO, a link to a character device and a directory must each be refused with an error and left
// as they were. At the end the folder holds exactly those three entries, so no temporary remains.
TEST(AtomicWrite, NeverReplacesWhatIsNotAFile) {
  testing::TempFolder folder;
  const fs::path fifo = folder.path() / "fifo.tcx";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path to_device = folder.path() / "zero.tcx";
  fs::create_symlink("/dev/null", to_device);
  const fs::path directory = folder.path() / "folder.tcx";
  fs::create_directory(directory);
  for (const fs::path& path : {fifo, to_device, directory}) {
    SCOPED_TRACE(path.filename().string());
    std::string error;
    EXPECT_FALSE(WriteFileAtomic(path, "x", &error));
    EXPECT_FALSE(error.empty());
  }
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_TRUE(fs::is_symlink(to_device));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_TRUE(fs::is_directory(directory));
  EXPECT_EQ(EntriesIn(folder.path()), 3);
}

// The id of a process that has ended.
pid_t EndedProcess() {
  // The child exits at once and the parent reaps it, so the returned pid names a process that has
  // ended, unless the system reuses the id.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

// Temporaries are named as a name, a dot, a pid, a dash, a counter and .tmp. Only those whose pid
// belongs to an ended process are removed, and the return value counts them. A live pid, a name
// outside the pattern, a suffix after .tmp, and a link that matches the pattern all stay.
TEST(Leftovers, TemporariesOfSavesCutShortAreRemovedAndNothingElse) {
  testing::TempFolder folder;
  const std::string dead = std::to_string(EndedProcess());
  const std::string alive = std::to_string(::getpid());
  const std::vector<std::string> removed = {"User07.tcx." + dead + "-0.tmp",
                                            "chat.tcx." + dead + "-12.tmp"};
  const std::vector<std::string> kept = {
      "User07.tcx",
      "User07.tcx." + alive + "-3.tmp",  // a save that is running now
      "notes.tmp",                       // the user's own
      "a.b-c.tmp",
      "x." + dead + "-1.tmp.bak",
  };
  for (const auto& name : removed) ASSERT_TRUE(WriteFileAtomic(folder.path() / name, "half"));
  for (const auto& name : kept) ASSERT_TRUE(WriteFileAtomic(folder.path() / name, "keep"));
  // A link of that pattern is not the program's temporary; it and its target stay.
  const fs::path link = folder.path() / ("Dic.tcx." + dead + "-2.tmp");
  fs::create_symlink("User07.tcx", link);

  // Two regular files carry the ended pid, so exactly two removals are expected.
  EXPECT_EQ(RemoveLeftoverTemporaries(folder.path()), removed.size());
  for (const auto& name : removed) EXPECT_FALSE(fs::exists(folder.path() / name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(fs::exists(folder.path() / name)) << name;
  EXPECT_TRUE(fs::is_symlink(link));
}

}  // namespace
}  // namespace tocotte
