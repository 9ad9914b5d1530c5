#include "platform/file_operations.h"

#include <QFile>
#include <QFileInfo>

#include "platform/text_files.h"

namespace quillory {

bool IsReadOnlyFile(const QString& path) {
  const QFileInfo info(path);
  // The owner's write bit, not access(): a program run by root could otherwise erase anything.
  return info.exists() && !info.permissions().testFlag(QFileDevice::WriteOwner);
}

bool RemoveFile(const QString& path) {
  if (!QFileInfo::exists(path) || IsReadOnlyFile(path)) return false;
  return QFile::remove(path);
}

bool CopyFileOver(const QString& source, const QString& target) {
  QFile file(source);
  if (file.size() > kMaxTextFileBytes || !file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return false;
  if (IsReadOnlyFile(target)) return false;
  return ReplaceFileContents(target, bytes) == 0;
}

}  // namespace quillory
