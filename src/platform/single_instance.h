#pragma once

#include <QLockFile>
#include <QString>

namespace quillory {

// One running program per data folder. The lock file names the owning process, so the lock of an
// instance that crashed is recognised as stale and taken over.
class SingleInstanceGuard {
 public:
  explicit SingleInstanceGuard(const QString& lockPath);

  // True when this process now holds the lock; false when another live process does.
  bool acquire();

 private:
  QLockFile lock_;
};

// A per-user lock path for the program folder appDir.
QString InstanceLockPath(const QString& appDir);

}  // namespace quillory
