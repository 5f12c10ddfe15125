#pragma once
// One running copy per program folder. A second start finds the lock taken, asks the running
// copy over a local socket to show her windows (as a left click on the tray icon does), and
// ends. A lock that cannot be made at all (a read-only folder, a full disk) is not a second
// copy.
//
// The folder is known by what it is, its device and inode, so a link to it or another
// spelling of it is the same copy. Paths are bytes, as the system gives them. The socket
// lives in a folder only the user can use, and each side checks that the other is the same
// user: where no such folder can be had she runs without this service and says why.

#include <QSocketNotifier>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace tocotte {

class SingleInstance {
 public:
  enum class Outcome {
    kFirst,              // the lock is ours
    kAnotherCopy,        // another running copy holds it
    kFolderNotWritable,  // no lock file can be made in the folder
  };

  // Takes the lock file in the given folder. The lock goes with the process that holds it,
  // however it ends, so a crashed copy leaves nothing that keeps her from starting.
  explicit SingleInstance(const std::filesystem::path& folder);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;
  Outcome outcome() const { return outcome_; }

  // Why later starts cannot reach this copy (the socket folder is not the user's alone), in
  // one line; empty when they can.
  const QString& problem() const { return problem_; }

  // For the first copy: from now on, each later start runs `show` on this thread. `show`
  // returns false once she is ending; the later start is then told so and waits for her.
  void ListenForLaterCopies(std::function<bool()> show);
  // For the first copy, from its ending path: later starts are told she is ending, whatever
  // `show` would say.
  void SetEnding() { ending_ = true; }

  enum class Answer {
    kShown,        // the running copy showed her windows
    kNowFirst,     // it ended meanwhile: the lock is ours now (outcome() is kFirst)
    kStillEnding,  // it said it is ending, and had not ended when the time was up
    kNoAnswer,     // nothing answered in time (still starting, or hanging)
    kStranger,     // whatever answers is not this user: nothing was asked of it
    kNoService,    // there is no safe folder for the socket (problem() says why)
  };
  // For a later copy: asks the running one to show her windows. It may still be starting up
  // or be ending, so this waits up to `timeout_ms` for an answer or for the lock.
  Answer ReachRunningCopy(int timeout_ms = 10000);

  // The socket both copies use, by the folder's device and inode, in the user's private
  // socket folder; empty (and *problem set, when given) when there is no such folder.
  static std::string SocketName(const std::filesystem::path& folder, QString* problem = nullptr);

 private:
  bool TryLock();

  std::filesystem::path folder_;
  QString problem_;  // before socket_, which is made with it
  int lock_ = -1;      // the open lock file, locked while outcome_ is kFirst
  int listener_ = -1;  // the listening Unix socket, -1 when not listening
  std::string socket_;
  std::unique_ptr<QSocketNotifier> listening_;
  std::function<bool()> show_;
  bool ending_ = false;
  Outcome outcome_ = Outcome::kFirst;
};

}  // namespace tocotte
