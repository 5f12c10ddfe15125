#pragma once
// One running copy per program folder: a second start finds the lock taken and ends at once.
// A lock that cannot be made at all (a read-only folder, a full disk) is not a second copy.

#include <QLockFile>
#include <QString>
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
  Outcome outcome() const { return outcome_; }

 private:
  std::unique_ptr<QLockFile> lock_;
  Outcome outcome_ = Outcome::kFirst;
};

}  // namespace tocotte
