#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace quillory {

// One running program per data folder. The lock file names the owning process, so the lock of an
// instance that crashed is recognised as stale and taken over.
class SingleInstanceGuard {
 public:
  explicit SingleInstanceGuard(const QString& lockPath);
  ~SingleInstanceGuard();

  // True when this process now holds the lock; false when another live process does. The lock
  // file's folder is made when missing. Where the
  // lock file cannot be made at all (a read-only folder), a lock in the temporary folder keyed by
  // the lock file's real path stands in for it.
  bool acquire();

 private:
  QString lockPath_;
  std::unique_ptr<QLockFile> lock_;
};

// The lock file of the data folder appDir: a hidden file in the folder itself, found by its real
// path, so every way of reaching the folder (a link, "..", another session's environment) meets
// the same lock.
QString InstanceLockPath(const QString& appDir);

// The file name of that lock, which the folder's own files never include.
inline constexpr char16_t kInstanceLockName[] = u".quillory.lock";

}  // namespace quillory
