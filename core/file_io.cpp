#include "core/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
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
// must rename only its own whole temporary.
std::filesystem::path TemporaryBeside(const std::filesystem::path& path) {
  static std::atomic<unsigned> counter{0};
  std::filesystem::path temporary = path;
  temporary += "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
  return temporary;
}

}  // namespace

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
                     std::string* error) {
  const CountedWrite counted;
  const std::filesystem::path temporary = TemporaryBeside(path);
  // Under this name only a run that was killed mid-write, and had the same process id, can
  // have left something: it is garbage. Removing it first lets O_EXCL refuse whatever else
  // might sit there (a symlink would otherwise be followed and its target overwritten).
  ::unlink(temporary.c_str());
  Descriptor fd(OpenRetrying(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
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
  // Flushed before the rename, so that after a power cut the name holds either the old
  // bytes or all of the new ones, never an empty or partial file.
  if (::fsync(fd.get()) != 0) return give_up("cannot write", temporary, errno);
  if (fd.Close() != 0) return give_up("cannot write", temporary, errno);
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    return give_up("cannot replace", path, errno);
  }
  FlushFolder(path);
  return true;
}

bool AppendFileBytes(const std::filesystem::path& path, std::string_view bytes,
                     std::string* error) {
  const CountedWrite counted;
  // O_NONBLOCK: a FIFO under this name must fail the open, not wait for a reader.
  constexpr int kAppendFlags = O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
  int raw = OpenRetrying(path.c_str(), kAppendFlags);
  // Knowing that this call made the file lets a failure leave no empty file behind.
  bool created = false;
  if (raw < 0 && errno == ENOENT) {
    raw = OpenRetrying(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    created = raw >= 0;
    // Made by someone else in the meantime: append to theirs.
    if (raw < 0 && errno == EEXIST) raw = OpenRetrying(path.c_str(), kAppendFlags);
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
    if (created) ::unlink(path.c_str());
    return Fail(error, Describe("cannot append to", path, error_number));
  }
  return true;
}

std::uint64_t FileWritesMade() { return file_writes.load(std::memory_order_acquire); }

}  // namespace tocotte
