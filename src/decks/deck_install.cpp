/*
 * Installs a deck from a folder or a zip file into a deck root. InstallDeck makes a hidden
 * temporary folder inside the root and fills it by copying the folder or unpacking the zip under
 * an UnpackBudget of entries and bytes. MoveIntoPlace then reads it as an open deck and renames it
 * to a folder named by the deck's id. Each step returns a DeckInstallResult, the first one not
 * Installed ends the install, and the temporary folder is removed when it goes out of scope. A
 * zip's whole directory is checked by CheckZip before any entry is written.
 */
#include "decks/deck_install.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

#include "decks/open_deck.h"

namespace quillory {

namespace {

constexpr qint64 kChunk = 64 * 1024;
// The upper 16 bits of a zip entry's external attributes hold Unix mode bits; these are the
// file-type mask and the symbolic-link type.
constexpr quint32 kFileTypeMask = 0170000;
constexpr quint32 kSymbolicLink = 0120000;

QString Tr(const char* text) { return QCoreApplication::translate("DeckInstall", text); }

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

DeckInstallResult Outcome(DeckInstallStatus status, const QString& message) {
  DeckInstallResult result;
  result.status = status;
  result.message = message;
  return result;
}

// Counts what goes into the temporary folder against the limits, whatever the source declared.
class UnpackBudget {
 public:
  explicit UnpackBudget(const DeckInstallLimits& limits) : limits_(limits) {}
  // The count is raised before the comparison, so the entry that takes it past maxEntries is the
  // one refused. Only folder copies count entries here; a zip's count is checked against its
  // directory.
  bool addEntry() { return ++entries_ <= limits_.maxEntries; }
  bool addBytes(qint64 bytes) {
    // Bytes are added even when the total then fails, so once over the limit every later call
    // fails too.
    bytes_ += bytes;
    return bytes_ <= limits_.maxUnpackedBytes;
  }

 private:
  const DeckInstallLimits& limits_;
  int entries_ = 0;
  qint64 bytes_ = 0;
};

QString TooManyEntries(const QString& source, const DeckInstallLimits& limits) {
  return Tr(QT_TRANSLATE_NOOP("DeckInstall", "「%1」はファイルが多すぎます（%2 個まで）。"))
      .arg(Shown(source))
      .arg(limits.maxEntries);
}

QString TooLarge(const QString& source, const DeckInstallLimits& limits) {
  return Tr(QT_TRANSLATE_NOOP("DeckInstall", "「%1」は展開すると大きすぎます（%2 まで）。"))
      .arg(Shown(source), QLocale().formattedDataSize(limits.maxUnpackedBytes));
}

// The entry's path inside the deck with "/" between its parts and no empty or "." parts; empty
// when the name leaves the target: absolute, a drive, or a ".." part (with either slash).
QString SafeEntryPath(const QString& name, bool& unsafe) {
  // Backslashes count as separators. a\..\b splits into a, .. and b and is refused;
  // ./cards/./x.png becomes cards/x.png; a name such as C:x is refused as a drive.
  QString path = name;
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  unsafe = path.startsWith(QLatin1Char('/')) || (path.size() >= 2 && path[1] == QLatin1Char(':')) ||
           path.contains(QChar(u'\0'));
  QStringList parts;
  for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    if (part == QLatin1String("..")) unsafe = true;
    if (part != QLatin1String(".")) parts << part;
  }
  // A name made only of slashes and dots gives an empty path without being unsafe, and CheckZip
  // skips it.
  return unsafe ? QString() : parts.join(QLatin1Char('/'));
}

// A deck's id becomes its folder's name, so it must be one plain, visible name.
bool UsableFolderName(const QString& id) {
  return !id.isEmpty() && !id.startsWith(QLatin1Char('.')) && !id.contains(QLatin1Char('/')) &&
         !id.contains(QLatin1Char('\\')) && !id.contains(QChar(u'\0'));
}

// Copies `in` to a new file at `path`, stopping when the data runs past the declared size or the
// budget: a zip may declare less than it holds.
enum class CopyResult { Copied, TooLarge, Failed };

CopyResult CopyData(QIODevice& in, const QString& path, qint64 declaredSize, UnpackBudget& budget) {
  QFile out(path);
  // NewOnly makes the open fail when the file already exists. So a path given twice, for instance
  // as a/b and a\b, fails instead of overwriting.
  if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return CopyResult::Failed;
  qint64 copied = 0;
  QByteArray buffer(kChunk, Qt::Uninitialized);
  for (;;) {
    const qint64 read = in.read(buffer.data(), buffer.size());
    if (read < 0) return CopyResult::Failed;
    if (read == 0) break;
    copied += read;
    // The check comes before the write, so no byte past the declared size or the budget reaches
    // the file. An empty source gives an empty file.
    if (copied > declaredSize || !budget.addBytes(read)) return CopyResult::TooLarge;
    if (out.write(buffer.constData(), read) != read) return CopyResult::Failed;
  }
  return out.flush() ? CopyResult::Copied : CopyResult::Failed;
}

// The folder a zip's deck sits in: "" when deck.toml is at the root, "<top>/" when every entry is
// below one top folder holding deck.toml; null when neither holds.
QString DeckPrefix(const QStringList& files, const QStringList& all) {
  // The empty string returned here is not null, which tells "deck at the root" apart from the null
  // that means no deck. With files mydeck/deck.toml and mydeck/cards/a.png, the top folder is
  // mydeck and the prefix is "mydeck/".
  if (files.contains(QLatin1String("deck.toml"))) return QLatin1String("");
  if (all.isEmpty()) return {};
  const QString top = all.front().section(QLatin1Char('/'), 0, 0);
  for (const QString& path : all) {
    if (path.section(QLatin1Char('/'), 0, 0) != top) return {};
  }
  const QString prefix = top + QLatin1Char('/');
  return files.contains(prefix + QLatin1String("deck.toml")) ? prefix : QString();
}

// Entries under a top folder named __MACOSX are left out of the deck and out of the prefix test.
bool MacMetadata(const QString& path) { return path.section(QLatin1Char('/'), 0, 0) == QLatin1String("__MACOSX"); }

struct ZipEntry {
  int index = 0;  // in the central directory
  QString zipName;
  QString path;  // inside the deck, below the prefix
  bool folder = false;
  qint64 size = 0;
};

// Checks the whole central directory before anything is written and lists the deck's entries.
DeckInstallResult CheckZip(QuaZip& zip, const QString& source, const DeckInstallLimits& limits,
                           QList<ZipEntry>& entries, QString& deckFolderName) {
  const QList<QuaZipFileInfo64> infos = zip.getFileInfoList64();
  // A directory error, or an empty list from a zip that reports entries, means the directory could
  // not be read.
  if (zip.getZipError() != UNZ_OK || (infos.isEmpty() && zip.getEntriesCount() != 0))
    return Outcome(DeckInstallStatus::Failed,
                   Tr(QT_TRANSLATE_NOOP("DeckInstall", "「%1」は壊れていて読めません。")).arg(Shown(source)));
  // The entry limit is checked against the full directory size, including entries that are later
  // skipped.
  if (infos.size() > limits.maxEntries) return Outcome(DeckInstallStatus::Refused, TooManyEntries(source, limits));
  quint64 declared = 0;
  QList<ZipEntry> all;
  QStringList filePaths;
  QStringList allPaths;
  for (int index = 0; index < infos.size(); ++index) {
    const QuaZipFileInfo64& info = infos[index];
    bool unsafe = false;
    const QString path = SafeEntryPath(info.name, unsafe);
    // The unsafe-path, link and size checks run on every entry before any skipping, so an entry
    // left out of the deck can still refuse the whole zip.
    if (unsafe)
      return Outcome(
          DeckInstallStatus::Refused,
          Tr(QT_TRANSLATE_NOOP("DeckInstall", "「%1」は展開先の外を指しているため、このデッキは取り込めません。"))
              .arg(info.name));
    if (((info.externalAttr >> 16) & kFileTypeMask) == kSymbolicLink)
      return Outcome(
          DeckInstallStatus::Refused,
          Tr(QT_TRANSLATE_NOOP("DeckInstall", "「%1」はシンボリックリンクのため、このデッキは取り込めません。"))
              .arg(info.name));
    declared += info.uncompressedSize;
    // Both the single entry and the running total are compared with the limit. The sum is unsigned
    // 64-bit, so large declared sizes add up without turning negative.
    if (info.uncompressedSize > quint64(limits.maxUnpackedBytes) || declared > quint64(limits.maxUnpackedBytes))
      return Outcome(DeckInstallStatus::Refused, TooLarge(source, limits));
    if (path.isEmpty() || MacMetadata(path)) continue;
    // An entry is a folder when its stored name ends in a slash of either kind.
    const bool folder = info.name.endsWith(QLatin1Char('/')) || info.name.endsWith(QLatin1Char('\\'));
    all << ZipEntry{index, info.name, path, folder, qint64(info.uncompressedSize)};
    allPaths << path;
    if (!folder) filePaths << path;
  }
  const QString prefix = DeckPrefix(filePaths, allPaths);
  if (prefix.isNull())
    return Outcome(
        DeckInstallStatus::Refused,
        Tr(QT_TRANSLATE_NOOP("DeckInstall",
                             "「%1」にはデッキの deck.toml がありません。デッキの zip ファイルを選んでください。"))
            .arg(Shown(source)));
  deckFolderName = prefix;
  for (ZipEntry& entry : all) {
    // Paths lose the prefix; the top folder's own entry becomes empty and is dropped.
    entry.path = entry.path.mid(prefix.size());
    if (!entry.path.isEmpty()) entries << entry;
  }
  return Outcome(DeckInstallStatus::Installed, {});
}

DeckInstallResult UnpackZip(const QString& source, const QString& target, const DeckInstallLimits& limits,
                            QString& shownFolder) {
  QuaZip zip(source);
  if (!zip.open(QuaZip::mdUnzip))
    return Outcome(DeckInstallStatus::Failed,
                   Tr(QT_TRANSLATE_NOOP("DeckInstall", "「%1」は zip ファイルとして読めません。")).arg(Shown(source)));
  QList<ZipEntry> entries;
  QString prefix;
  DeckInstallResult checked = CheckZip(zip, source, limits, entries, prefix);
  if (checked.status != DeckInstallStatus::Installed) return checked;
  // Messages name the source, or the source followed by its top folder, instead of the temporary
  // folder.
  shownFolder = prefix.isEmpty() ? source : source + QLatin1Char('/') + prefix.chopped(1);

  UnpackBudget budget(limits);
  // Entries are visited in directory order, as checked: a name given twice cannot pick another entry.
  int index = 0;
  // index follows the zip's current file. Entries are in ascending directory order, so the
  // position only moves forward to each checked entry.
  bool more = zip.goToFirstFile();
  for (const ZipEntry& entry : entries) {
    while (more && index < entry.index) {
      more = zip.goToNextFile();
      ++index;
    }
    // Running out of files before a checked entry means the walk and the checked directory
    // disagree.
    if (!more)
      return Outcome(DeckInstallStatus::Failed,
                     Tr(QT_TRANSLATE_NOOP("DeckInstall", "「%1」は壊れていて読めません。")).arg(Shown(source)));
    const QString path = target + QLatin1Char('/') + entry.path;
    // A folder entry is created itself, and a file's parent folders are created before it is
    // written, so entries work in any order.
    const QString folder = entry.folder ? path : QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
      return Outcome(DeckInstallStatus::Failed,
                     Tr(QT_TRANSLATE_NOOP("DeckInstall", "「%1」を展開できません。")).arg(entry.zipName));
    if (entry.folder) continue;
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly))
      return Outcome(DeckInstallStatus::Failed,
                     Tr(QT_TRANSLATE_NOOP("DeckInstall", "「%1」を読めません（壊れているか暗号化されています）。"))
                         .arg(entry.zipName));
    // entry.size is the size declared in the directory, so CopyData refuses data beyond it.
    const CopyResult copied = CopyData(file, path, entry.size, budget);
    file.close();
    if (copied == CopyResult::TooLarge)
      return Outcome(
          DeckInstallStatus::Refused,
          Tr(QT_TRANSLATE_NOOP("DeckInstall",
                               "「%1」は書かれている大きさを超えて展開されるため、このデッキは取り込めません。"))
              .arg(entry.zipName));
    // The zip error is read after close, so a failure reported on closing also fails the entry.
    if (copied == CopyResult::Failed || file.getZipError() != UNZ_OK)
      return Outcome(
          DeckInstallStatus::Failed,
          Tr(QT_TRANSLATE_NOOP("DeckInstall",
                               "「%1」は壊れているか、書かれている大きさと中身が合わないため展開できません。"))
              .arg(entry.zipName));
  }
  return Outcome(DeckInstallStatus::Installed, {});
}

// Copies regular files and folders only: a link could lead anywhere, and a pipe or a device would
// block or never end. Hidden entries (".git", ".DS_Store") are no part of a deck.
DeckInstallResult CopyFolder(const QString& from, const QString& to, const QString& skip, const QString& source,
                             const DeckInstallLimits& limits, UnpackBudget& budget) {
  // QDir::System is included so links and special files appear in the listing and are turned away
  // by the checks below.
  const QFileInfoList infos =
      QDir(from).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  for (const QFileInfo& info : infos) {
    if (info.isSymLink()) continue;
    const QString path = to + QLatin1Char('/') + info.fileName();
    if (info.isDir()) {
      // skip is the canonical path of the target, so a source folder that contains the deck root
      // never copies the install folder into itself.
      if (info.canonicalFilePath() == skip) continue;
      if (!budget.addEntry()) return Outcome(DeckInstallStatus::Refused, TooManyEntries(source, limits));
      if (!QDir().mkdir(path))
        return Outcome(DeckInstallStatus::Failed,
                       Tr(QT_TRANSLATE_NOOP("DeckInstall", "「%1」を写せません。")).arg(Shown(info.filePath())));
      DeckInstallResult inner = CopyFolder(info.filePath(), path, skip, source, limits, budget);
      if (inner.status != DeckInstallStatus::Installed) return inner;
      continue;
    }
    // Anything that is neither a folder nor a regular file after the link check is passed over
    // without being counted.
    if (!info.isFile()) continue;
    if (!budget.addEntry()) return Outcome(DeckInstallStatus::Refused, TooManyEntries(source, limits));
    QFile in(info.filePath());
    if (!in.open(QIODevice::ReadOnly))
      return Outcome(DeckInstallStatus::Failed,
                     Tr(QT_TRANSLATE_NOOP("DeckInstall", "「%1」を読めません。")).arg(Shown(info.filePath())));
    // A folder declares no sizes, so each file is limited only by maxUnpackedBytes and the shared
    // budget.
    switch (CopyData(in, path, limits.maxUnpackedBytes, budget)) {
      case CopyResult::Copied: break;
      case CopyResult::TooLarge: return Outcome(DeckInstallStatus::Refused, TooLarge(source, limits));
      case CopyResult::Failed:
        return Outcome(DeckInstallStatus::Failed,
                       Tr(QT_TRANSLATE_NOOP("DeckInstall", "「%1」を写せません。")).arg(Shown(info.filePath())));
    }
  }
  return Outcome(DeckInstallStatus::Installed, {});
}

DeckInstallResult CopyDeckFolder(const QString& source, const QString& target, const DeckInstallLimits& limits,
                                 QString& shownFolder) {
  QString deckFolder = QDir(source).absolutePath();
  // The deck is either the chosen folder or its only subfolder. A folder with exactly one non-link
  // subfolder holding deck.toml uses that subfolder, and files beside it do not count.
  if (!QFileInfo(deckFolder + QStringLiteral("/deck.toml")).isFile()) {
    const QFileInfoList inner = QDir(deckFolder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    if (inner.size() != 1 || !QFileInfo(inner.front().filePath() + QStringLiteral("/deck.toml")).isFile())
      return Outcome(
          DeckInstallStatus::Refused,
          Tr(QT_TRANSLATE_NOOP("DeckInstall",
                               "「%1」にはデッキの deck.toml がありません。デッキのフォルダーを選んでください。"))
              .arg(Shown(source)));
    deckFolder = inner.front().filePath();
  }
  shownFolder = deckFolder;
  UnpackBudget budget(limits);
  return CopyFolder(deckFolder, target, QFileInfo(target).canonicalFilePath(), source, limits, budget);
}

// Puts the unpacked deck in place: beside an older one only when asked to replace it, which is then
// moved aside until the new one is in.
DeckInstallResult MoveIntoPlace(QTemporaryDir& unpacked, const QString& deckRoot, bool replace,
                                const QString& shownFolder) {
  const OpenDeckRead read = ReadOpenDeck(unpacked.path());
  if (!read.deck) {
    QString error = read.error;
    // The reader's error names the hidden temporary folder, so both its native and its raw
    // spelling are replaced by the folder the user chose.
    error.replace(Shown(unpacked.path()), Shown(shownFolder)).replace(unpacked.path(), shownFolder);
    return Outcome(
        DeckInstallStatus::Refused,
        Tr(QT_TRANSLATE_NOOP("DeckInstall", "「%1」はデッキとして読めません: %2")).arg(Shown(shownFolder), error));
  }
  DeckInstallResult result;
  result.deckId = read.deck->id;
  result.deckName = read.deck->name;
  // An id that cannot be a folder name is refused before any rename, with the id and name already
  // in the result.
  if (!UsableFolderName(result.deckId)) {
    result.status = DeckInstallStatus::Refused;
    result.message =
        Tr(QT_TRANSLATE_NOOP("DeckInstall",
                             "デッキの ID「%1」はフォルダー名に使えないため、このデッキは取り込めません。"))
            .arg(result.deckId);
    return result;
  }
  result.folder = deckRoot + QLatin1Char('/') + result.deckId;
  const QFileInfo existing(result.folder);
  // A link at the target counts as present even when it leads nowhere, since exists() follows
  // links.
  const bool present = existing.exists() || existing.isSymLink();
  if (present && !replace) {
    result.status = DeckInstallStatus::AlreadyInstalled;
    result.message = Tr(QT_TRANSLATE_NOOP("DeckInstall", "ID「%1」のデッキは既に入っています。")).arg(result.deckId);
    return result;
  }
  // Returns a copy of result marked Failed, with the target folder in the message.
  const auto failed = [&result] {
    result.status = DeckInstallStatus::Failed;
    result.message = Tr(QT_TRANSLATE_NOOP("DeckInstall", "「%1」に置けませんでした。")).arg(Shown(result.folder));
    return result;
  };
  if (!present) {
    if (!QDir().rename(unpacked.path(), result.folder)) return failed();
  } else {
    // The old deck waits inside a folder of its own and goes with it once the new one is in.
    QTemporaryDir aside(deckRoot + QStringLiteral("/.replaced-XXXXXX"));
    // The aside folder is hidden inside the root, so both renames stay on one file system. On
    // success it is removed, old deck and all, when it goes out of scope.
    const QString oldDeck = aside.path() + QLatin1Char('/') + result.deckId;
    if (!aside.isValid() || !QDir().rename(result.folder, oldDeck)) return failed();
    if (!QDir().rename(unpacked.path(), result.folder)) {
      // Never lose the old deck: where it cannot go back, it stays aside.
      if (!QDir().rename(oldDeck, result.folder)) aside.setAutoRemove(false);
      return failed();
    }
  }
  unpacked.setAutoRemove(false);
  result.status = DeckInstallStatus::Installed;
  return result;
}

}  // namespace

DeckInstallResult InstallDeck(const QString& source, const QString& deckRoot, bool replace,
                              const DeckInstallLimits& limits) {
  const QFileInfo sourceInfo(source);
  if (!sourceInfo.exists())
    return Outcome(DeckInstallStatus::Failed,
                   Tr(QT_TRANSLATE_NOOP("DeckInstall", "「%1」が見つかりません。")).arg(Shown(source)));
  if (!sourceInfo.isDir() && !sourceInfo.isFile())
    return Outcome(
        DeckInstallStatus::Refused,
        Tr(QT_TRANSLATE_NOOP("DeckInstall", "「%1」はファイルでもフォルダーでもありません。")).arg(Shown(source)));
  const QString root = QDir(deckRoot).absolutePath();
  if (!QDir().mkpath(root))
    return Outcome(DeckInstallStatus::Failed,
                   Tr(QT_TRANSLATE_NOOP("DeckInstall", "デッキのフォルダー「%1」を作れません。")).arg(Shown(root)));
  // Inside the root, so the last step is a rename on one file system; hidden, so a library scan
  // meanwhile passes it over.
  QTemporaryDir unpacked(root + QStringLiteral("/.install-XXXXXX"));
  if (!unpacked.isValid())
    return Outcome(
        DeckInstallStatus::Failed,
        Tr(QT_TRANSLATE_NOOP("DeckInstall", "「%1」に書き込めません: %2")).arg(Shown(root), unpacked.errorString()));
  // The temporary folder becomes the installed deck by rename, so its rights are set here: read
  // and enter for everyone, write for the owner alone.
  QFile::setPermissions(unpacked.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                             QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);

  QString shownFolder;
  // Any source that is not a folder is treated as a zip.
  const DeckInstallResult copied = sourceInfo.isDir() ? CopyDeckFolder(source, unpacked.path(), limits, shownFolder)
                                                      : UnpackZip(source, unpacked.path(), limits, shownFolder);
  // On any failure, returning here leaves unpacked to remove the partial copy.
  if (copied.status != DeckInstallStatus::Installed) return copied;
  return MoveIntoPlace(unpacked, root, replace, shownFolder);
}

}  // namespace quillory
