// One copy per program folder: a later copy asks the running one to show her windows, by
// whatever name it gives the folder; while the running one ends, the later one waits for it
// and then starts; nobody else can answer in her place; a folder she cannot write is not
// taken for a second copy, and what a crashed copy left behind never keeps her from starting.
#include "platform/single_instance.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <optional>

namespace tocotte {
namespace {

namespace fs = std::filesystem;
using Answer = SingleInstance::Answer;

fs::path PathOf(const QTemporaryDir& dir) { return QFile::encodeName(dir.path()).toStdString(); }

// The later copy runs on another thread while this one serves the running copy's events;
// `meanwhile` runs on this thread once, `after_ms` into the wait.
Answer AskWhileServing(SingleInstance& later, int timeout_ms,
                       const std::function<void()>& meanwhile = {}, int after_ms = 0) {
  auto answer = std::async(std::launch::async, [&] { return later.ReachRunningCopy(timeout_ms); });
  const auto start = std::chrono::steady_clock::now();
  bool done = !meanwhile;
  while (answer.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) {
    QCoreApplication::processEvents();
    if (!done && std::chrono::steady_clock::now() - start > std::chrono::milliseconds(after_ms)) {
      meanwhile();
      done = true;
    }
  }
  return answer.get();
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SingleInstance, ALaterCopyHasTheRunningOneShowHerWindowsByAnyNameOfTheFolder) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const fs::path folder = PathOf(root) / "her files";
  fs::create_directories(folder);
  fs::create_directory_symlink(folder, PathOf(root) / "synced");
  SingleInstance first(folder);
  ASSERT_EQ(first.outcome(), SingleInstance::Outcome::kFirst);
  struct Name {
    const char* what;
    fs::path folder;
  };
  const Name names[] = {
      {"the same", folder},
      {"through a link", PathOf(root) / "synced"},
      {"another spelling", PathOf(root) / "." / "her files" / ""},
  };
  for (const Name& name : names) {
    SCOPED_TRACE(name.what);
    EXPECT_EQ(SingleInstance::SocketName(name.folder), SingleInstance::SocketName(folder));
    EXPECT_EQ(SingleInstance(name.folder).outcome(), SingleInstance::Outcome::kAnotherCopy);
  }
  SingleInstance later(PathOf(root) / "synced");

  // Not listening yet (still starting): the later copy waits, then gives up.
  EXPECT_EQ(AskWhileServing(later, 300), Answer::kNoAnswer);

  int shown = 0;
  first.ListenForLaterCopies([&] {
    ++shown;
    return true;
  });
  EXPECT_EQ(AskWhileServing(later, 5000), Answer::kShown);
  EXPECT_EQ(AskWhileServing(later, 5000), Answer::kShown);
  EXPECT_EQ(shown, 2);

  // Another folder is another copy of hers, with a socket of its own.
  QTemporaryDir other;
  EXPECT_NE(SingleInstance::SocketName(PathOf(other)), SingleInstance::SocketName(folder));
}

TEST(SingleInstance, WhileTheRunningCopyEndsALaterStartWaitsAndThenStarts) {
  QTemporaryDir root;
  // She says she is ending (her own test, or her ending path), and goes 300 ms later.
  for (const bool from_the_ending_path : {false, true}) {
    SCOPED_TRACE(from_the_ending_path ? "SetEnding" : "show says no");
    auto first = std::make_unique<SingleInstance>(PathOf(root));
    bool ending = false;
    int shown = 0;
    first->ListenForLaterCopies([&] {
      if (ending) return false;
      ++shown;
      return true;
    });
    if (from_the_ending_path) {
      first->SetEnding();
    } else {
      ending = true;
    }
    SingleInstance later(PathOf(root));
    EXPECT_EQ(AskWhileServing(later, 5000, [&] { first.reset(); }, 300), Answer::kNowFirst);
    EXPECT_EQ(later.outcome(), SingleInstance::Outcome::kFirst);
    EXPECT_EQ(shown, 0);  // nothing was reported as shown
  }

  // One that keeps ending past the wait is said to be ending, not to have shown herself.
  SingleInstance first(PathOf(root));
  first.ListenForLaterCopies([] { return false; });
  SingleInstance later(PathOf(root));
  EXPECT_EQ(AskWhileServing(later, 600), Answer::kStillEnding);
  EXPECT_EQ(later.outcome(), SingleInstance::Outcome::kAnotherCopy);
}

TEST(SingleInstance, ALockLeftByAKilledCopyAndItsSocketAreTakenOver) {
  QTemporaryDir root;
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t killed = ::fork();
  if (killed == 0) {
    SingleInstance holder(PathOf(root));
    const char said = holder.outcome() == SingleInstance::Outcome::kFirst ? 'y' : 'n';
    [[maybe_unused]] const ssize_t written = ::write(ready[1], &said, 1);
    ::pause();
    ::_exit(0);
  }
  char said = 0;
  ASSERT_EQ(::read(ready[0], &said, 1), 1);
  ASSERT_EQ(said, 'y');
  EXPECT_EQ(SingleInstance(PathOf(root)).outcome(), SingleInstance::Outcome::kAnotherCopy);
  // Killed: no destructor runs, its lock file and a socket of its stay.
  ::kill(killed, SIGKILL);
  ::waitpid(killed, nullptr, 0);
  std::ofstream(SingleInstance::SocketName(PathOf(root))) << "";

  SingleInstance first(PathOf(root));
  ASSERT_EQ(first.outcome(), SingleInstance::Outcome::kFirst);
  int shown = 0;
  first.ListenForLaterCopies([&] { return ++shown > 0; });
  SingleInstance later(PathOf(root));
  EXPECT_EQ(AskWhileServing(later, 5000), Answer::kShown);
  EXPECT_EQ(shown, 1);
}

TEST(SingleInstance, TheSocketFolderMustBeTheUsersAlone) {
  QTemporaryDir root;
  const fs::path folder = PathOf(root) / "her files";
  fs::create_directories(folder);
  const fs::path temporary = PathOf(root) / "tmp";
  fs::create_directories(temporary);
  const fs::path own = temporary / ("tocotte-" + std::to_string(::getuid()));
  ScopedEnvironment no_runtime("XDG_RUNTIME_DIR", std::nullopt);
  ScopedEnvironment tmpdir("TMPDIR", temporary.string());

  // Made where it is missing, private.
  EXPECT_EQ(fs::path(SingleInstance::SocketName(folder)).parent_path(), own);
  struct stat info {};
  ASSERT_EQ(::lstat(own.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0700u);
  EXPECT_EQ(info.st_uid, ::getuid());

  struct Case {
    const char* what;
    std::function<void()> make;
  };
  std::vector<Case> cases = {
      {"open to others", [&] { fs::create_directory(own); fs::permissions(own, fs::perms::all); }},
      {"a link to a folder", [&] {
         fs::create_directory(temporary / "elsewhere");
         fs::permissions(temporary / "elsewhere", fs::perms::owner_all);
         fs::create_directory_symlink(temporary / "elsewhere", own);
       }},
      {"a file", [&] { std::ofstream(own) << "x"; }},
  };
  if (::geteuid() == 0) {
    cases.push_back({"another user's", [&] {
                       fs::create_directory(own);
                       fs::permissions(own, fs::perms::owner_all);
                       ASSERT_EQ(::chown(own.c_str(), 65534, 65534), 0);
                     }});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(own);
    fs::remove_all(temporary / "elsewhere");
    c.make();
    QString problem;
    EXPECT_EQ(SingleInstance::SocketName(folder, &problem), "");
    EXPECT_TRUE(problem.contains(QFile::decodeName(own.c_str()))) << problem.toStdString();
    // She runs, says why a later start cannot reach her, and a later start says so too.
    SingleInstance first(folder);
    EXPECT_EQ(first.outcome(), SingleInstance::Outcome::kFirst);
    EXPECT_FALSE(first.problem().isEmpty());
    first.ListenForLaterCopies([] { return true; });
    SingleInstance later(folder);
    EXPECT_EQ(later.ReachRunningCopy(300), Answer::kNoService);
  }

  // A runtime folder that is not private is not used either.
  fs::remove_all(own);
  const fs::path runtime = PathOf(root) / "run";
  fs::create_directory(runtime);
  fs::permissions(runtime, fs::perms::all);
  ScopedEnvironment open_runtime("XDG_RUNTIME_DIR", runtime.string());
  EXPECT_EQ(fs::path(SingleInstance::SocketName(folder)).parent_path(), own);
  fs::permissions(runtime, fs::perms::owner_all);
  EXPECT_EQ(fs::path(SingleInstance::SocketName(folder)).parent_path(), runtime);
}

TEST(SingleInstance, AnAnswerFromAnotherUserIsNotTaken) {
  // A second user is made by switching a child to "nobody", which takes root, as the tests
  // run here and in CI.
  ASSERT_EQ(::geteuid(), 0u) << "this test needs root to play a second user";
  QTemporaryDir root;
  // The other user must reach the runtime folder inside.
  fs::permissions(PathOf(root), fs::perms::owner_all | fs::perms::others_exec);
  const fs::path folder = PathOf(root) / "her files";
  fs::create_directories(folder);
  const fs::path runtime = PathOf(root) / "run";
  fs::create_directory(runtime);
  fs::permissions(runtime, fs::perms::all);
  ScopedEnvironment runtime_dir("XDG_RUNTIME_DIR", runtime.string());
  SingleInstance first(folder);  // holds the lock, but is not listening
  fs::permissions(runtime, fs::perms::owner_all);
  const std::string name = SingleInstance::SocketName(folder);
  ASSERT_FALSE(name.empty());

  // Another user who got to the name first (the folder was open when it did) answers
  // "shown" to anything.
  fs::permissions(runtime, fs::perms::all);
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t stranger = ::fork();
  if (stranger == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, name.c_str(), sizeof address.sun_path - 1);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 4) != 0) ::_exit(1);
    [[maybe_unused]] const ssize_t said = ::write(ready[1], "r", 1);
    while (true) {
      const int peer = ::accept(fd, nullptr, nullptr);
      char request[16];
      [[maybe_unused]] const ssize_t got = ::read(peer, request, sizeof request);
      [[maybe_unused]] const ssize_t sent = ::write(peer, "shown\n", 6);
      ::close(peer);
    }
  }
  ::close(ready[1]);  // so that a stranger who could not listen is seen to have gone
  char byte = 0;
  const ssize_t got = ::read(ready[0], &byte, 1);
  ::close(ready[0]);
  if (got != 1) ::waitpid(stranger, nullptr, 0);
  ASSERT_EQ(got, 1) << "the other user could not listen";
  fs::permissions(runtime, fs::perms::owner_all);  // private again: only the answer can tell

  SingleInstance later(folder);
  EXPECT_EQ(later.ReachRunningCopy(2000), Answer::kStranger);
  ::kill(stranger, SIGKILL);
  ::waitpid(stranger, nullptr, 0);
}

TEST(SingleInstance, AFolderThatCannotBeWrittenIsNotASecondCopy) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  // A file where the folder should be: no lock file can be made there, whoever runs.
  const fs::path blocker = PathOf(root) / "blocker";
  std::ofstream(blocker) << "";
  EXPECT_EQ(SingleInstance(blocker).outcome(), SingleInstance::Outcome::kFolderNotWritable);
}

}  // namespace
}  // namespace tocotte
