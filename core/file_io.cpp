#include "core/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <utility>

namespace tocotte {

namespace {

std::atomic<std::uint64_t> file_writes{0};

// Counted when the write is over, so that whoever sees the new count also sees its bytes.
struct CountedWrite {
  CountedWrite() = default;
  CountedWrite(const CountedWrite&) = delete;
  CountedWrite& operator=(const CountedWrite&) = delete;
  ~CountedWrite() { file_writes.fetch_add(1, std::memory_order_release); }
};

bool Fail(std::string* error, std::string what) {
  if (error) *error = std::move(what);
  return false;
}

std::string Describe(const std::string& what, const std::filesystem::path& path, int error_number) {
  return what + " " + path.string() + ": " + std::strerror(error_number);
}

// Closes the descriptor on every way out of a function.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // close() is where some file systems (NFS, FUSE) report a write that did not make it.
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = ::open(path, flags, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

ReadProblem ProblemOfError(int error_number) {
  switch (error_number) {
    case ENOENT:
    case ENOTDIR:  // part of the path is a file, so nothing of that name can exist
      return ReadProblem::kMissing;
    case ENXIO:  // a socket or a device without its driver
    case ENODEV:
    case EISDIR:
      return ReadProblem::kNotAFile;
    default:
      return ReadProblem::kUnreadable;
  }
}

// Partial writes are normal (a signal, a pipe-sized chunk); only an error or a write that
// makes no progress ends the loop.
bool WriteAll(int fd, std::string_view bytes, int& error_number) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      error_number = errno;
      return false;
    }
    if (written == 0) {
      error_number = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Makes a rename in the folder survive a power cut. Some file systems cannot flush a folder;
// the rename has already happened by then, so the write has succeeded either way.
void FlushFolder(const std::filesystem::path& file) {
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  Descriptor fd(OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.valid()) ::fsync(fd.get());
}

// In the same folder, so that the rename cannot cross file systems. The name is this
// process's and this call's own: the program folder is seeded before a second copy of the
// program learns it is one, so two processes may write the same file at once, and each
// must rename only its own whole temporary. The pattern, <name>.<pid>-<n>.tmp, is also what
// tells a leftover of a killed run from the user's own files (ProcessOfTemporary).
constexpr std::string_view kTemporaryEnd = ".tmp";

std::filesystem::path TemporaryBeside(const std::filesystem::path& path) {
  static std::atomic<unsigned> counter{0};
  std::filesystem::path temporary = path;
  temporary += "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) +
               std::string(kTemporaryEnd);
  return temporary;
}

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The process id in a name made by TemporaryBeside; 0 for any other name.
pid_t ProcessOfTemporary(std::string_view name) {
  if (!name.ends_with(kTemporaryEnd)) return 0;
  name.remove_suffix(kTemporaryEnd.size());
  const std::size_t dash = name.rfind('-');
  if (dash == std::string_view::npos || !AllDigits(name.substr(dash + 1))) return 0;
  const std::size_t dot = name.rfind('.', dash);
  if (dot == std::string_view::npos || dot == 0) return 0;
  const std::string_view digits = name.substr(dot + 1, dash - dot - 1);
  if (!AllDigits(digits)) return 0;
  pid_t pid = 0;
  const auto [end, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
  return problem == std::errc() && end == digits.data() + digits.size() ? pid : 0;
}

bool ProcessRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// The file a name stands for: a symbolic link is followed to the end of its chain, each
// relative link read against the folder it sits in. A link to nothing gives the name it
// points to, where a write then makes the file. nullopt for a loop of links.
std::optional<std::filesystem::path> FollowLinks(std::filesystem::path path) {
  // As many as the system itself follows before it gives up with ELOOP.
  constexpr int kMaxLinks = 40;
  for (int hops = 0; hops <= kMaxLinks; ++hops) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    char target[PATH_MAX];
    const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof target) return std::nullopt;
    const std::filesystem::path next(std::string(target, static_cast<std::size_t>(length)));
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return std::nullopt;
}

mode_t CreationMode(NewFileAccess access) {
  return access == NewFileAccess::kPrivate ? 0600 : 0666;
}

// Gives the new file the owner, group and mode of the one it replaces. The owner first:
// changing it clears the set-id bits, which the mode then puts back. A user may not give a
// file away, so where the owner cannot be kept the group is still tried. The mode can always
// be set on the process's own new file; should that fail, the save fails rather than leave
// a private file readable by others.
bool KeepOwnerAndMode(int fd, const struct stat& old, int& error_number) {
  struct stat now {};
  if (::fstat(fd, &now) != 0) {
    error_number = errno;
    return false;
  }
  if (now.st_uid != old.st_uid || now.st_gid != old.st_gid) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
  }
  if (::fchmod(fd, old.st_mode & 07777) != 0) {
    error_number = errno;
    return false;
  }
  return true;
}

}  // namespace

std::size_t RemoveLeftoverTemporaries(const std::filesystem::path& folder) {
  std::size_t removed = 0;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    const std::filesystem::path& path = it->path();
    const pid_t pid = ProcessOfTemporary(path.filename().native());
    if (pid <= 0 || ProcessRuns(pid)) continue;
    // Only a plain file: a link or a folder of that name is not one of the program's own.
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    if (::unlink(path.c_str()) == 0) ++removed;
  }
  return removed;
}

FileRead ReadFileChecked(const std::filesystem::path& path, std::size_t max_bytes) {
  FileRead result;
  const auto fail = [&result](ReadProblem problem) {
    result.problem = problem;
    return std::move(result);
  };
  // Looking before opening keeps the program from opening a device at all: opening a FIFO
  // would wake a writer waiting on it, and some devices act on being opened.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return fail(ProblemOfError(errno));
  if (!S_ISREG(info.st_mode)) return fail(ReadProblem::kNotAFile);

  // O_NONBLOCK: the name may have been replaced by a FIFO since; the open must not wait
  // for a writer. The descriptor is what is read, so it is checked again.
  Descriptor fd(OpenRetrying(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (!fd.valid()) return fail(ProblemOfError(errno));
  if (::fstat(fd.get(), &info) != 0) return fail(ReadProblem::kUnreadable);
  if (!S_ISREG(info.st_mode)) return fail(ReadProblem::kNotAFile);
  if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > max_bytes) {
    return fail(ReadProblem::kTooLarge);
  }

  // The size is only a hint: files under /proc say 0, and a file may grow while it is read.
  // Asking for one byte past the bound tells "exactly the bound" from "more".
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  constexpr std::size_t kChunk = 64 * 1024;
  char buffer[kChunk];
  for (;;) {
    const std::size_t left = max_bytes - bytes.size();
    const std::size_t want = left < kChunk ? left + 1 : kChunk;
    const ssize_t got = ::read(fd.get(), buffer, want);
    if (got < 0) {
      if (errno == EINTR) continue;
      return fail(ReadProblem::kUnreadable);
    }
    if (got == 0) break;
    if (static_cast<std::size_t>(got) > left) return fail(ReadProblem::kTooLarge);
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  result.bytes = std::move(bytes);
  return result;
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path,
                                         std::size_t max_bytes) {
  return ReadFileChecked(path, max_bytes).bytes;
}

std::string ReadProblemText(ReadProblem problem) {
  switch (problem) {
    case ReadProblem::kNone:
      return "";
    case ReadProblem::kMissing:
      return "が見つかりません";
    case ReadProblem::kNotAFile:
      return "はファイルではありません";
    case ReadProblem::kUnreadable:
      return "を読むことができません（アクセス権がありません）";
    case ReadProblem::kTooLarge:
      return "が大きすぎます";
  }
  return "";
}

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes,
                     std::string* error, NewFileAccess access) {
  const CountedWrite counted;
  const std::optional<std::filesystem::path> target = FollowLinks(path);
  if (!target) return Fail(error, Describe("cannot replace", path, ELOOP));
  struct stat old {};
  const bool replacing = ::lstat(target->c_str(), &old) == 0;
  if (replacing && !S_ISREG(old.st_mode)) return Fail(error, target->string() + " is not a file");

  const std::filesystem::path temporary = TemporaryBeside(*target);
  // Under this name only a run that was killed mid-write, and had the same process id, can
  // have left something: it is garbage. Removing it first lets O_EXCL refuse whatever else
  // might sit there (a symlink would otherwise be followed and its target overwritten).
  ::unlink(temporary.c_str());
  Descriptor fd(OpenRetrying(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                             CreationMode(access)));
  if (!fd.valid()) return Fail(error, Describe("cannot create", temporary, errno));

  const auto give_up = [&](const char* what, const std::filesystem::path& about, int number) {
    if (fd.valid()) fd.Close();
    ::unlink(temporary.c_str());
    return Fail(error, Describe(what, about, number));
  };
  int error_number = 0;
  if (!WriteAll(fd.get(), bytes, error_number)) {
    return give_up("cannot write", temporary, error_number);
  }
  if (replacing && !KeepOwnerAndMode(fd.get(), old, error_number)) {
    return give_up("cannot keep the mode of", *target, error_number);
  }
  // Flushed before the rename, so that after a power cut the name holds either the old
  // bytes or all of the new ones, never an empty or partial file.
  if (::fsync(fd.get()) != 0) return give_up("cannot write", temporary, errno);
  if (fd.Close() != 0) return give_up("cannot write", temporary, errno);
  if (::rename(temporary.c_str(), target->c_str()) != 0) {
    return give_up("cannot replace", *target, errno);
  }
  FlushFolder(*target);
  return true;
}

bool AppendFileBytes(const std::filesystem::path& path, std::string_view bytes,
                     std::string* error, NewFileAccess access) {
  const CountedWrite counted;
  // A link to nothing makes the file it names, as a whole-file write does.
  const std::optional<std::filesystem::path> target = FollowLinks(path);
  if (!target) return Fail(error, Describe("cannot open", path, ELOOP));
  // O_NONBLOCK: a FIFO under this name must fail the open, not wait for a reader.
  constexpr int kAppendFlags = O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
  int raw = OpenRetrying(target->c_str(), kAppendFlags);
  // Knowing that this call made the file lets a failure leave no empty file behind.
  bool created = false;
  if (raw < 0 && errno == ENOENT) {
    raw = OpenRetrying(target->c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC,
                       CreationMode(access));
    created = raw >= 0;
    // Made by someone else in the meantime: append to theirs.
    if (raw < 0 && errno == EEXIST) raw = OpenRetrying(target->c_str(), kAppendFlags);
  }
  if (raw < 0) return Fail(error, Describe("cannot open", path, errno));
  Descriptor fd(raw);

  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return Fail(error, Describe("cannot open", path, errno));
  if (!S_ISREG(info.st_mode)) return Fail(error, path.string() + " is not a file");
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags >= 0) ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
  const off_t old_size = info.st_size;

  int error_number = 0;
  // No flush to disk here: appends are the day's log, a line every few seconds on the
  // program's one thread, and a power cut may cost its last lines but never a whole file.
  const bool written = WriteAll(fd.get(), bytes, error_number);
  if (!written) {
    // Part of the bytes may be in the file: half a record or the first byte of a two-byte
    // character would spoil the line that follows it, so the file goes back to what it was.
    int result;
    do {
      result = ::ftruncate(fd.get(), old_size);
    } while (result != 0 && errno == EINTR);
    if (created) ::unlink(target->c_str());
    return Fail(error, Describe("cannot append to", path, error_number));
  }
  return true;
}

std::uint64_t FileWritesMade() { return file_writes.load(std::memory_order_acquire); }

}  // namespace tocotte
