#include "platform/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace quillory {
namespace {

// The real path of a file or folder that need not exist yet: its nearest existing folder resolved,
// the rest appended.
QString RealPath(const QString& path) {
  QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  QStringList rest;
  while (!QFileInfo::exists(existing) && existing != QStringLiteral("/")) {
    rest.prepend(QFileInfo(existing).fileName());
    existing = QFileInfo(existing).path();
  }
  QString real = QFileInfo(existing).canonicalFilePath();
  if (real.isEmpty()) real = existing;
  for (const QString& part : rest) real = QDir(real).filePath(part);
  return real;
}

// /tmp, not $TMPDIR: every session of the user has to meet the same stand-in lock.
QString StandInLockPath(const QString& lockPath) {
  const QByteArray key =
      QCryptographicHash::hash(RealPath(lockPath).toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
  return QStringLiteral("/tmp/quillory-") + QString::number(::getuid()) + QLatin1Char('-') + QString::fromLatin1(key) +
         QStringLiteral(".lock");
}

std::unique_ptr<QLockFile> LockAt(const QString& path) {
  auto lock = std::make_unique<QLockFile>(path);
  // Never let a lock of a live instance expire by age; only a dead owner makes it stale.
  lock->setStaleLockTime(0);
  return lock;
}

}  // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString& lockPath) : lockPath_(lockPath) {}

SingleInstanceGuard::~SingleInstanceGuard() = default;

bool SingleInstanceGuard::acquire() {
  if (lock_ && lock_->isLocked()) return true;
  // A first start has no data folder yet; the lock is taken before anything is copied into it.
  QDir().mkpath(QFileInfo(lockPath_).path());
  lock_ = LockAt(lockPath_);
  if (lock_->tryLock(0)) return true;
  if (lock_->error() == QLockFile::LockFailedError) return false;
  lock_ = LockAt(StandInLockPath(lockPath_));
  return lock_->tryLock(0);
}

QString InstanceLockPath(const QString& appDir) {
  return QDir(RealPath(appDir)).filePath(QString::fromUtf16(kInstanceLockName));
}

}  // namespace quillory
