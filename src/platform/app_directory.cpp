/*
 * Resolves relative names under a root folder, first exactly as given and then one component at a
 * time ignoring letter case. Only a component that does not exist as written leads `path()` to
 * `entriesOf()`. `entriesOf()` fills a mutable listing cache from within const calls, keyed by
 * folder and checked against the folder's modification time. `ProgramDirectory` reports the
 * executable's own folder with a trailing separator.
 */
#include "platform/app_directory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "platform/message_boxes.h"

namespace quillory {

QString WithTrailingSeparator(const QString& folder) {
  // Empty text stays empty, so an empty root leaves relative names relative to the working folder.
  if (folder.isEmpty() || folder.endsWith(QLatin1Char('/'))) return folder;
  return folder + QLatin1Char('/');
}

AppDirectory::AppDirectory(QString root) : root_(WithTrailingSeparator(root)) {}

QStringList AppDirectory::entriesOf(const QString& folder) const {
  const QDateTime modified = QFileInfo(folder).lastModified();
  const auto kept = listings_.constFind(folder);
  // A kept listing is reused only while the folder's time still equals the stored one; an invalid
  // time never reuses one.
  if (kept != listings_.constEnd() && kept->modified == modified && modified.isValid()) return kept->entries;
  const QStringList entries =
      QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  // A folder changed within the last moments may change again within its clock's resolution:
  // such a listing is not kept.
  if (!modified.isValid() || modified > QDateTime::currentDateTime().addSecs(-2)) {
    // Dropping the old entry keeps a listing from before the change from being returned once the
    // folder settles.
    listings_.remove(folder);
  } else {
    listings_.insert(folder, Listing{modified, entries});
  }
  return entries;
}

QString AppDirectory::path(QStringView relative) const {
  QString normalised = relative.toString();
  normalised.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const QString direct = root_ + normalised;
  if (QFileInfo::exists(direct)) return direct;

  // Walk the components, taking the first entry that matches without regard to case.
  QString resolved = root_;
  // Empty components from "a//b" or a trailing slash are dropped. Example: with "data/sp1.dat"
  // missing but "DATA/sp1.dat" present, "data" matches "DATA" in the root's listing, and
  // "DATA/sp1.dat" then exists as written.
  const QStringList parts = normalised.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  for (qsizetype i = 0; i < parts.size(); ++i) {
    const QString& part = parts[i];
    QString chosen = part;
    if (!QFileInfo::exists(resolved + part)) {
      // An empty root lists the working folder. A component without a match keeps its given
      // spelling, so later components are appended unresolved.
      for (const QString& entry : entriesOf(resolved.isEmpty() ? QStringLiteral(".") : resolved)) {
        if (entry.compare(part, Qt::CaseInsensitive) == 0) {
          chosen = entry;
          break;
        }
      }
    }
    resolved += chosen;
    // No separator follows the last component.
    if (i + 1 < parts.size()) resolved += QLatin1Char('/');
  }
  return resolved;
}

QString ProgramDirectory(MessageBoxes& messages) {
  const QString folder = QCoreApplication::applicationDirPath();
  if (folder.isEmpty()) {
    ShowInternalError(messages, QStringLiteral("MYPATH"));
    return {};
  }
  return WithTrailingSeparator(QDir::cleanPath(folder));
}

}  // namespace quillory
