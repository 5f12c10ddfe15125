#include "platform/single_instance.h"

#include <QDeadlineTimer>
#include <QThread>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

namespace tocotte {
namespace {

constexpr std::string_view kShowRequest = "show\n";
constexpr std::string_view kShownReply = "shown\n";
constexpr std::string_view kEndingReply = "ending\n";
// A request is one short line: a peer that sends nothing is not waited for long.
constexpr int kRequestWaitMs = 1000;

bool AddressFor(const std::string& path, sockaddr_un* address) {
  std::memset(address, 0, sizeof *address);
  address->sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof address->sun_path) return false;
  std::memcpy(address->sun_path, path.data(), path.size());
  return true;
}

// Reads up to one line, waiting at most `ms` for it.
std::string ReadLine(int fd, int ms) {
  const QDeadlineTimer deadline(ms);
  std::string line;
  char c = 0;
  while (line.size() < 64) {
    pollfd wait{fd, POLLIN, 0};
    if (::poll(&wait, 1, static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0))) <= 0) break;
    const ssize_t got = ::read(fd, &c, 1);
    if (got <= 0) break;
    line += c;
    if (c == '\n') break;
  }
  return line;
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t sent = ::send(fd, text.data(), text.size(), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

// Whoever is at the other end of a connected socket runs as this user. Checked by both
// sides: a socket name can be taken by anyone who can write its folder.
bool SameUser(int fd) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

QString Bytes(const std::string& path) { return QString::fromLocal8Bit(path.data(), path.size()); }

// Why a folder is no place for the socket; empty when it is the user's alone: a real folder
// (not a link to one), owned by the user, closed to everyone else.
QString FolderProblem(const std::string& folder) {
  struct stat info {};
  if (::lstat(folder.c_str(), &info) != 0) {
    const QString why = QString::fromLocal8Bit(std::strerror(errno));
    return QStringLiteral("%1: %2").arg(Bytes(folder), why);
  }
  if (!S_ISDIR(info.st_mode)) return QStringLiteral("%1 is not a folder").arg(Bytes(folder));
  if (info.st_uid != ::getuid()) {
    return QStringLiteral("%1 belongs to another user").arg(Bytes(folder));
  }
  if ((info.st_mode & 077) != 0) {
    return QStringLiteral("%1 can be used by other users (mode %2)")
        .arg(Bytes(folder))
        .arg(info.st_mode & 07777, 4, 8, QLatin1Char('0'));
  }
  return {};
}

// The session's runtime folder when it passes FolderProblem, else a folder of the user's own
// in the temporary folder, made private when it is made; empty when that does not pass.
std::string PrivateFolder(QString* problem) {
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  if (runtime.startsWith('/') && FolderProblem(runtime.toStdString()).isEmpty()) {
    return runtime.toStdString();
  }
  QByteArray temporary = qgetenv("TMPDIR");
  if (!temporary.startsWith('/')) temporary = "/tmp";
  const std::string own = temporary.toStdString() + "/tocotte-" + std::to_string(::getuid());
  ::mkdir(own.c_str(), 0700);  // one that is already there is checked like any other
  const QString why = FolderProblem(own);
  if (why.isEmpty()) return own;
  if (problem) *problem = why;
  return {};
}

}  // namespace

SingleInstance::SingleInstance(const std::filesystem::path& folder)
    : folder_(folder), socket_(SocketName(folder, &problem_)) {
  TryLock();
}

SingleInstance::~SingleInstance() {
  listening_.reset();
  if (listener_ >= 0) {
    ::close(listener_);
    ::unlink(socket_.c_str());
  }
  if (lock_ >= 0) ::close(lock_);  // and with it the lock
}

bool SingleInstance::TryLock() {
  if (lock_ < 0) {
    const std::filesystem::path path = folder_ / "tocotte.lock";
    lock_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644);
    if (lock_ < 0) {
      outcome_ = Outcome::kFolderNotWritable;
      return false;
    }
  }
  // A lock of the open file, not of the name: the system lets it go when the process ends,
  // however it ends, and any name of the folder finds the same file. A file system without
  // locks (ENOLCK) cannot tell two copies apart; she runs rather than refuse to start.
  if (::flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    outcome_ = Outcome::kAnotherCopy;
    return false;
  }
  outcome_ = Outcome::kFirst;
  // Who holds it, for whoever looks: the process id, the program and the machine.
  char host[256] = {};
  ::gethostname(host, sizeof host - 1);
  const std::string holder = std::to_string(::getpid()) + "\ntocotte\n" + host + "\n";
  if (::ftruncate(lock_, 0) == 0) {
    [[maybe_unused]] const ssize_t written = ::pwrite(lock_, holder.data(), holder.size(), 0);
  }
  return true;
}

std::string SingleInstance::SocketName(const std::filesystem::path& folder, QString* problem) {
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) {
    if (problem) {
      const QString why = QString::fromLocal8Bit(std::strerror(errno));
      *problem = QStringLiteral("%1: %2").arg(Bytes(folder.native()), why);
    }
    return {};
  }
  const std::string private_folder = PrivateFolder(problem);
  if (private_folder.empty()) return {};
  char name[64];
  std::snprintf(name, sizeof name, "/tocotte-%llx-%llx.socket",
                static_cast<unsigned long long>(info.st_dev),
                static_cast<unsigned long long>(info.st_ino));
  return private_folder + name;
}

void SingleInstance::ListenForLaterCopies(std::function<bool()> show) {
  show_ = std::move(show);
  sockaddr_un address{};
  if (!AddressFor(socket_, &address)) return;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return;
  // Only the holder of the lock gets here, so a socket already there was left by a copy that
  // crashed.
  ::unlink(address.sun_path);
  const mode_t old_mask = ::umask(077);
  const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::umask(old_mask);
  if (!bound || ::listen(fd, 4) != 0) {
    ::close(fd);
    return;
  }
  listener_ = fd;
  listening_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  QObject::connect(listening_.get(), &QSocketNotifier::activated, listening_.get(), [this] {
    while (true) {
      const int peer = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (peer < 0) return;
      if (SameUser(peer) && ReadLine(peer, kRequestWaitMs) == kShowRequest) {
        const bool shown = !ending_ && (!show_ || show_());
        WriteAll(peer, shown ? kShownReply : kEndingReply);
      }
      ::close(peer);
    }
  });
}

SingleInstance::Answer SingleInstance::ReachRunningCopy(int timeout_ms) {
  if (outcome_ == Outcome::kFirst) return Answer::kNowFirst;
  sockaddr_un address{};
  if (!AddressFor(socket_, &address)) return Answer::kNoService;
  const QDeadlineTimer deadline(timeout_ms);
  bool said_ending = false;
  while (true) {
    // Ended since the last look: this start goes on as the one copy.
    if (TryLock()) return Answer::kNowFirst;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return Answer::kNoAnswer;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
      if (!SameUser(fd)) {
        ::close(fd);
        return Answer::kStranger;
      }
      const std::string reply =
          WriteAll(fd, kShowRequest)
              ? ReadLine(fd, static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0)))
              : std::string();
      if (reply == kShownReply) {
        ::close(fd);
        return Answer::kShown;
      }
      // Ending: her lock goes when she has gone. No reply at all: she ended while asked.
      if (reply == kEndingReply) said_ending = true;
    }
    ::close(fd);
    if (deadline.hasExpired()) return said_ending ? Answer::kStillEnding : Answer::kNoAnswer;
    QThread::msleep(100);  // the running copy may not be listening yet, or be ending
  }
}

}  // namespace tocotte
