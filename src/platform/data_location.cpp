/*
 * Decides where the data tree lives and fills it from a defaults tree. ChooseDataLocation picks
 * the program folder (portable) when it holds a writable DATA folder in any letter case. Otherwise
 * it picks the per-user folder, seeded from the program folder's tree or the installed defaults.
 * SeedDataFolder copies each missing top-level folder into a ".partial" sibling with CopyTree,
 * then renames it into place. Every lookup by name goes through AppDirectory, so letter case is
 * ignored throughout.
 */
#include "platform/data_location.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/app_directory.h"

#ifndef QUILLORY_DEFAULTS_FROM_BIN
// Resolved against the executable's folder by InstalledDefaultsFolder; a build may define another
// value.
#define QUILLORY_DEFAULTS_FROM_BIN "../share/quillory"
#endif

namespace quillory {
namespace {

// Copies every file and subfolder, hidden ones included. It stops with false at the first folder
// or file that cannot be made and leaves what was already copied. QFile::copy does not overwrite,
// so the target is expected to be fresh.
bool CopyTree(const QString& from, const QString& to) {
  if (!QDir().mkpath(to)) return false;
  QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
  const QDir source(from);
  while (it.hasNext()) {
    const QString path = it.next();
    const QString target = QDir(to).filePath(source.relativeFilePath(path));
    if (it.fileInfo().isDir()) {
      if (!QDir().mkpath(target)) return false;
    } else if (!QFile::copy(path, target)) {
      return false;
    } else {
      // Installed files are read-only; the user's copies must not be.
      QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    }
  }
  return true;
}

}  // namespace

const QStringList& DataTreeFolders() {
  static const QStringList folders{QStringLiteral("DATA"), QStringLiteral("RUNE"), QStringLiteral("PICT"),
                                   QStringLiteral("WAV")};
  return folders;
}

QString FindEntryAnyCase(const QString& folder, const QString& name) {
  const QString found = AppDirectory(folder).path(name);
  // AppDirectory::path returns the name as given when nothing matches, so existence is checked
  // here to give empty text instead.
  return QFileInfo::exists(found) ? found : QString();
}

DataLocation ChooseDataLocation(const QString& programDir, const QString& installedDefaults,
                                const QString& userDataDir) {
  const QString ownData = FindEntryAnyCase(programDir, QStringLiteral("DATA"));
  if (!ownData.isEmpty() && QFileInfo(ownData).isDir() && QFileInfo(ownData).isWritable()) {
    return {WithTrailingSeparator(QDir::cleanPath(programDir)), {}, true};
  }
  // A DATA folder that exists but is not a writable folder still makes the program folder the
  // seed. Example: a read-only install with its own DATA gives user data seeded from programDir.
  const QString defaults = ownData.isEmpty() ? installedDefaults : programDir;
  return {WithTrailingSeparator(QDir::cleanPath(userDataDir)), WithTrailingSeparator(QDir::cleanPath(defaults)), false};
}

SeedOutcome SeedDataFolder(const QString& defaultsDir, const QString& dataDir) {
  SeedOutcome outcome;
  if (!QDir().mkpath(dataDir)) {
    outcome.failure = QDir::toNativeSeparators(dataDir);
    return outcome;
  }
  for (const QString& name : DataTreeFolders()) {
    const QString from = FindEntryAnyCase(defaultsDir, name);
    if (from.isEmpty() || !FindEntryAnyCase(dataDir, name).isEmpty()) continue;
    // Copied beside its place first, so a start cut short never leaves half a folder that the next
    // start would take for the user's own.
    const QString target = QDir(dataDir).filePath(name);
    const QString partial = target + QStringLiteral(".partial");
    // A leftover from an interrupted earlier start is cleared first, because CopyTree cannot copy
    // over existing files.
    QDir(partial).removeRecursively();
    // On failure the partial copy is removed and the target is reported. Folders copied before it
    // stay in place and remain listed in copied.
    if (!CopyTree(from, partial) || !QDir().rename(partial, target)) {
      QDir(partial).removeRecursively();
      outcome.failure = QDir::toNativeSeparators(target);
      return outcome;
    }
    outcome.copied << name;
  }
  return outcome;
}

QString UserDataFolder() {
  // Qt's generic data location with "Quillory" appended.
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
      .filePath(QStringLiteral("Quillory"));
}

QString InstalledDefaultsFolder(const QString& programDir) {
  return QDir::cleanPath(QDir(programDir).filePath(QStringLiteral(QUILLORY_DEFAULTS_FROM_BIN)));
}

}  // namespace quillory
