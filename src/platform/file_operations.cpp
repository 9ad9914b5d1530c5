/*
 * File helpers that follow the Windows read-only rule through the owner write bit. Renames are
 * synced to disk, and whole-file copies go through the shared replacement in text_files.
 */
#include "platform/file_operations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <cerrno>

#include "platform/text_files.h"

namespace quillory {

bool IsReadOnlyFile(const QString& path) {
  const QFileInfo info(path);
  // The owner's write bit, not access(): a program run by root could otherwise erase anything.
  return info.exists() && !info.permissions().testFlag(QFileDevice::WriteOwner);
}

bool RemoveFile(const QString& path) {
  // A missing or read-only file gives false without any attempt to delete it.
  if (!QFileInfo::exists(path) || IsReadOnlyFile(path)) return false;
  return QFile::remove(path);
}

bool EntryExists(const QString& path) {
  struct stat entry {};
  // lstat does not follow links, so a dangling symbolic link still counts as an entry.
  return ::lstat(QFile::encodeName(path).constData(), &entry) == 0;
}

RenameResult RenameOver(const QString& from, const QString& to) {
  const QByteArray target = QFile::encodeName(to);
  if (::rename(QFile::encodeName(from).constData(), target.constData()) != 0) {
    // ENOENT becomes SourceMissing; every other errno becomes Failed.
    return errno == ENOENT ? RenameResult::SourceMissing : RenameResult::Failed;
  }
  // The folder is synced only after a successful rename.
  SyncFolderOf(to);
  return RenameResult::Renamed;
}

void RemoveLeftoverTemporaries(const QString& target) {
  const QFileInfo info(target);
  const QString prefix = info.fileName() + QLatin1String(kTemporarySuffix);
  // Matches hidden files too; each removal's result is ignored.
  const QStringList leftovers =
      QDir(info.absolutePath()).entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
  for (const QString& name : leftovers) QFile::remove(info.absoluteDir().filePath(name));
}

bool CopyFileOver(const QString& source, const QString& target) {
  // The source is read up to kMaxTextFileBytes, and a read-only target is refused before anything
  // is written. ReplaceFile returns zero on success.
  const FileBytes read = ReadRegularFile(source, kMaxTextFileBytes);
  if (read.problem || IsReadOnlyFile(target)) return false;
  return !ReplaceFile(target, read.bytes);
}

}  // namespace quillory
