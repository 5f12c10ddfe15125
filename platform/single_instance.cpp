#include "platform/single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string_view>

namespace tocotte {
namespace {

constexpr std::string_view kShowRequest = "show\n";
constexpr std::string_view kShownReply = "shown\n";
// A request is one short line: a peer that sends nothing is not waited for long.
constexpr int kRequestWaitMs = 1000;

bool AddressFor(const QString& name, sockaddr_un* address) {
  const QByteArray path = QFile::encodeName(name);
  std::memset(address, 0, sizeof *address);
  address->sun_family = AF_UNIX;
  if (path.size() >= static_cast<qsizetype>(sizeof address->sun_path)) return false;
  std::memcpy(address->sun_path, path.constData(), static_cast<std::size_t>(path.size()));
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

// Only the same user may ask: the socket folder is private to the user anyway, and this
// holds also where it falls back to /tmp.
bool SameUser(int fd) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

}  // namespace

SingleInstance::SingleInstance(const QString& folder)
    : folder_(folder), lock_(std::make_unique<QLockFile>(QDir(folder).filePath("tocotte.lock"))) {
  // Stale locks are recognised by their process id, not by age: the program runs all day.
  lock_->setStaleLockTime(0);
  if (lock_->tryLock(100)) return;
  outcome_ = lock_->error() == QLockFile::LockFailedError ? Outcome::kAnotherCopy
                                                           : Outcome::kFolderNotWritable;
}

SingleInstance::~SingleInstance() {
  listening_.reset();
  if (listener_ >= 0) {
    ::close(listener_);
    ::unlink(QFile::encodeName(SocketName(folder_)).constData());
  }
}

QString SingleInstance::SocketName(const QString& folder) {
  const QByteArray canonical = QFileInfo(folder).absoluteFilePath().toUtf8();
  const QString key = QString::fromLatin1(
      QCryptographicHash::hash(canonical, QCryptographicHash::Sha256).toHex().left(16));
  // The session's runtime folder is private to the user; /tmp is the fallback.
  QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (dir.isEmpty() || !QFileInfo(dir).isDir()) dir = QDir::tempPath();
  return QDir(dir).filePath(QStringLiteral("tocotte-%1-%2.socket").arg(::getuid()).arg(key));
}

void SingleInstance::ListenForLaterCopies(std::function<void()> show) {
  show_ = std::move(show);
  sockaddr_un address{};
  if (!AddressFor(SocketName(folder_), &address)) return;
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
        if (show_) show_();
        WriteAll(peer, kShownReply);
      }
      ::close(peer);
    }
  });
}

bool SingleInstance::AskRunningCopyToShow(int timeout_ms) {
  sockaddr_un address{};
  if (!AddressFor(SocketName(folder_), &address)) return false;
  const QDeadlineTimer deadline(timeout_ms);
  while (true) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
      const bool shown =
          WriteAll(fd, kShowRequest) &&
          ReadLine(fd, static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0))) == kShownReply;
      ::close(fd);
      return shown;
    }
    ::close(fd);
    if (deadline.hasExpired()) return false;
    QThread::msleep(100);  // the running copy may not be listening yet
  }
}

}  // namespace tocotte
