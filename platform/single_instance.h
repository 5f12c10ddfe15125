#pragma once
// One running copy per program folder. A second start finds the lock taken, asks the running
// copy over a local socket to show her windows (as a left click on the tray icon does), and
// ends. A lock that cannot be made at all (a read-only folder, a full disk) is not a second
// copy.

#include <QLockFile>
#include <QSocketNotifier>
#include <QString>
#include <functional>
#include <memory>

namespace tocotte {

class SingleInstance {
 public:
  enum class Outcome {
    kFirst,              // the lock is ours
    kAnotherCopy,        // another running copy holds it
    kFolderNotWritable,  // no lock file can be made in the folder
  };

  // Takes the lock file in the given folder; a lock left by a crashed copy is taken over.
  explicit SingleInstance(const QString& folder);
  ~SingleInstance();
  Outcome outcome() const { return outcome_; }

  // For the first copy: from now on, each later start runs `show` on this thread.
  void ListenForLaterCopies(std::function<void()> show);
  // For a later copy: asks the running one to show her windows; true once it has. It may
  // still be starting up, so this waits up to `timeout_ms` for it to answer.
  bool AskRunningCopyToShow(int timeout_ms = 10000);

  // The socket both copies use: one per user and program folder. (Plain Unix sockets: Qt's
  // network module would load a dozen libraries at start for this one line a day.)
  static QString SocketName(const QString& folder);

 private:
  QString folder_;
  std::unique_ptr<QLockFile> lock_;
  int listener_ = -1;  // the listening Unix socket, -1 when not listening
  std::unique_ptr<QSocketNotifier> listening_;
  std::function<void()> show_;
  Outcome outcome_ = Outcome::kFirst;
};

}  // namespace tocotte
