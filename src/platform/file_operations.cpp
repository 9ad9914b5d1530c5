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
  const FileBytes read = ReadRegularFile(source, kMaxTextFileBytes);
  if (read.problem || IsReadOnlyFile(target)) return false;
  return !ReplaceFile(target, read.bytes);
}

}  // namespace quillory
