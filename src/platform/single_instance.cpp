#include "platform/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>

#include <unistd.h>

namespace quillory {

SingleInstanceGuard::SingleInstanceGuard(const QString& lockPath) : lock_(lockPath) {
  // Never let a lock of a live instance expire by age; only a dead owner makes it stale.
  lock_.setStaleLockTime(0);
}

bool SingleInstanceGuard::acquire() { return lock_.tryLock(0); }

QString InstanceLockPath(const QString& appDir) {
  // The per-user runtime folder when the session has one; the shared temporary folder otherwise,
  // with the user's id in the name so that users do not lock each other out.
  const bool runtimeFolder = !qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR");
  const QString folder = runtimeFolder ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
                                       : QDir::tempPath();
  const QByteArray key =
      QCryptographicHash::hash(QDir::cleanPath(appDir).toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
  const QString user = runtimeFolder ? QString() : QString::number(::getuid()) + QLatin1Char('-');
  return folder + QStringLiteral("/quillory-") + user + QString::fromLatin1(key) + QStringLiteral(".lock");
}

}  // namespace quillory
