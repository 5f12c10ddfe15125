#pragma once
// One running copy per program folder: a second start finds the lock taken and ends at once.

#include <QLockFile>
#include <QString>
#include <memory>

namespace tocotte {

class SingleInstance {
 public:
  // Takes the lock file in the given folder; a lock left by a crashed copy is taken over.
  explicit SingleInstance(const QString& folder);
  bool IsFirst() const { return first_; }

 private:
  std::unique_ptr<QLockFile> lock_;
  bool first_ = false;
};

}  // namespace tocotte
