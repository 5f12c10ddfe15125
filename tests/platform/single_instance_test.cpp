// One copy per program folder, and a folder she cannot write is not taken for a second copy.
#include "platform/single_instance.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tocotte {
namespace {

TEST(SingleInstance, ASecondCopyAndAFolderThatCannotBeWrittenAreToldApart) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const SingleInstance first(root.path());
  EXPECT_EQ(first.outcome(), SingleInstance::Outcome::kFirst);
  EXPECT_EQ(SingleInstance(root.path()).outcome(), SingleInstance::Outcome::kAnotherCopy);

  // A file where the folder should be: no lock file can be made there, whoever runs.
  QFile blocker(QDir(root.path()).filePath("blocker"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EXPECT_EQ(SingleInstance(QDir(root.path()).filePath("blocker")).outcome(),
            SingleInstance::Outcome::kFolderNotWritable);
}

}  // namespace
}  // namespace tocotte
