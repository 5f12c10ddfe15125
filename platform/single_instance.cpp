#include "platform/single_instance.h"

#include <QDir>

namespace tocotte {

SingleInstance::SingleInstance(const QString& folder)
    : lock_(std::make_unique<QLockFile>(QDir(folder).filePath("tocotte.lock"))) {
  // Stale locks are recognised by their process id, not by age: the program runs all day.
  lock_->setStaleLockTime(0);
  if (lock_->tryLock(100)) return;
  outcome_ = lock_->error() == QLockFile::LockFailedError ? Outcome::kAnotherCopy
                                                           : Outcome::kFolderNotWritable;
}

}  // namespace tocotte
