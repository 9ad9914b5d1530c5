#include "platform/chosen_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <cerrno>

namespace quillory {
namespace {

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

enum class EntryType { Missing, Regular, Folder, Other };

// What the path leads to once links are followed: a link that leads nowhere is missing, and an
// entry that cannot even be looked at counts as something other than a file.
EntryType TypeOf(const QString& path) {
  struct stat entry {};
  if (::stat(QFile::encodeName(path).constData(), &entry) != 0)
    return errno == ENOENT || errno == ENOTDIR ? EntryType::Missing : EntryType::Other;
  if (S_ISREG(entry.st_mode)) return EntryType::Regular;
  if (S_ISDIR(entry.st_mode)) return EntryType::Folder;
  return EntryType::Other;
}

// The kernel's own trees: their "files" are views that may never end or block when read.
bool UnderSpecialTree(const QString& canonicalPath) {
  for (const char* tree : {"/proc/", "/sys/", "/dev/"}) {
    const QLatin1StringView folder(tree);
    if (canonicalPath.startsWith(folder) || canonicalPath == folder.chopped(1)) return true;
  }
  return false;
}

bool IsUsable(const QString& path, EntryType wanted) {
  return TypeOf(path) == wanted && !UnderSpecialTree(QFileInfo(path).canonicalFilePath());
}

QString NotAFile(const QString& path) {
  return QCoreApplication::translate("ChosenPaths", "「%1」は通常のファイルではないため、使えません。")
      .arg(Shown(path));
}
QString NotAFolder(const QString& path) {
  return QCoreApplication::translate("ChosenPaths", "「%1」は通常のフォルダーではないため、使えません。")
      .arg(Shown(path));
}

}  // namespace

std::optional<QString> RefuseSpecialPath(const QString& path, ChosenPathUse use) {
  if (path.isEmpty()) return QCoreApplication::translate("ChosenPaths", "ファイルが選ばれていません。");
  const QFileInfo info(path);
  const QString absolute = info.absoluteFilePath();
  const EntryType type = TypeOf(absolute);
  if (use == ChosenPathUse::Folder) {
    if (type == EntryType::Missing)
      return QCoreApplication::translate("ChosenPaths", "フォルダー「%1」が見つかりません。").arg(Shown(path));
    if (!IsUsable(absolute, EntryType::Folder)) return NotAFolder(path);
    return std::nullopt;
  }
  if (type != EntryType::Missing) {
    if (!IsUsable(absolute, EntryType::Regular)) return NotAFile(path);
    return std::nullopt;
  }
  if (use == ChosenPathUse::ReadFile)
    return QCoreApplication::translate("ChosenPaths", "ファイル「%1」が見つかりません。").arg(Shown(path));
  // A link that leads nowhere would be written wherever it points, which is not known here.
  if (info.isSymLink()) return NotAFile(path);
  const QString folder = info.absolutePath();
  if (TypeOf(folder) == EntryType::Missing)
    return QCoreApplication::translate("ChosenPaths", "フォルダー「%1」が見つかりません。").arg(Shown(folder));
  if (!IsUsable(folder, EntryType::Folder)) return NotAFolder(folder);
  return std::nullopt;
}

}  // namespace quillory
