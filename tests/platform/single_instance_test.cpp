// One copy per program folder: a later copy asks the running one to show her windows, a
// folder she cannot write is not taken for a second copy, and what a crashed copy left
// behind never keeps her from starting.
#include "platform/single_instance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <future>

namespace tocotte {
namespace {

// The later copy runs on another thread while this one serves the running copy's events.
bool AskWhileServing(SingleInstance& later, int timeout_ms) {
  auto answer = std::async(std::launch::async, [&] { return later.AskRunningCopyToShow(timeout_ms); });
  while (answer.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) {
    QCoreApplication::processEvents();
  }
  return answer.get();
}

TEST(SingleInstance, ALaterCopyHasTheRunningOneShowHerWindows) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  SingleInstance first(root.path());
  ASSERT_EQ(first.outcome(), SingleInstance::Outcome::kFirst);
  SingleInstance later(root.path());
  ASSERT_EQ(later.outcome(), SingleInstance::Outcome::kAnotherCopy);

  // Not listening yet (still starting): the later copy waits, then gives up.
  EXPECT_FALSE(AskWhileServing(later, 300));

  int shown = 0;
  first.ListenForLaterCopies([&] { ++shown; });
  EXPECT_TRUE(AskWhileServing(later, 5000));
  EXPECT_TRUE(AskWhileServing(later, 5000));
  EXPECT_EQ(shown, 2);

  // Another folder is another copy of hers, with a socket of its own.
  QTemporaryDir other;
  EXPECT_NE(SingleInstance::SocketName(other.path()), SingleInstance::SocketName(root.path()));
}

TEST(SingleInstance, ASocketLeftByACrashedCopyIsTakenOver) {
  QTemporaryDir root;
  {
    QFile left_behind(SingleInstance::SocketName(root.path()));
    ASSERT_TRUE(left_behind.open(QIODevice::WriteOnly));
  }
  SingleInstance first(root.path());
  int shown = 0;
  first.ListenForLaterCopies([&] { ++shown; });
  SingleInstance later(root.path());
  EXPECT_TRUE(AskWhileServing(later, 5000));
  EXPECT_EQ(shown, 1);
}

TEST(SingleInstance, AFolderThatCannotBeWrittenIsNotASecondCopy) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  // A file where the folder should be: no lock file can be made there, whoever runs.
  QFile blocker(QDir(root.path()).filePath("blocker"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EXPECT_EQ(SingleInstance(QDir(root.path()).filePath("blocker")).outcome(),
            SingleInstance::Outcome::kFolderNotWritable);
}

}  // namespace
}  // namespace tocotte
