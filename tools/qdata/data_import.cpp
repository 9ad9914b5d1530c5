/*
 * Imports the DATA, RUNE, PICT and WAV trees of a Windows installation into a data folder, then
 * reads that folder back as the program would. WalkSource and WalkFolder collect the source's
 * regular files under case-folded relative paths, along with what they refuse. ImportWindowsData
 * takes each group in key order, reads the source bytes under a size limit, and asks TargetFolder
 * where that name already lives in any letter case. It then copies, keeps or replaces the file by
 * comparing it with the data folder's copy and the installed default. Each group ends in exactly
 * one Tally counter; those counters and SurveyDataFolder's problem count decide the exit code.
 */
#include "data_import.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMap>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "datafiles/card_meaning_files.h"
#include "datafiles/log_files.h"
#include "datafiles/settings_file.h"
#include "datafiles/spread_file.h"
#include "platform/app_directory.h"
#include "platform/data_location.h"
#include "platform/single_instance.h"
#include "platform/sound_player.h"
#include "platform/text_files.h"
#include "qdata_commands.h"

namespace quillory::qdata {
namespace {

// SurveyDataFolder tries slots 1 to 250 and reads only those whose spread file exists.
constexpr int kSpreadSlots = 250;

// Turns '/' into the platform's separator for messages only; paths used for file access keep '/'.
QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

// Only these four suffixes, in any case, count as pictures, both for the survey and for the media
// size limit in the import.
bool IsPicture(const QString& name) {
  const QString suffix = QFileInfo(name).suffix().toLower();
  return suffix == u"bmp" || suffix == u"gif" || suffix == u"jpg" || suffix == u"jpeg";
}

// Every file below root's folder `name` (any letter case), as paths relative to root.
QStringList FilesBelow(const QString& givenRoot, const QString& name) {
  // On a missing folder, or a name that is not a folder, the list is empty and the caller simply
  // counts nothing.
  QStringList files;
  const QString root = QFileInfo(givenRoot).absoluteFilePath();
  const QString folder = FindEntryAnyCase(root, name);
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) return files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) files << QDir(root).relativeFilePath(it.next());
  // Sorted so the survey lists problem files in a stable order from run to run.
  files.sort();
  return files;
}

// Each source group ends in exactly one counter, and each walk refusal adds to skipped. Only
// failed, skipped and conflicts make the import's exit code 1; kept files do not.
struct Tally {
  int copied = 0;
  int same = 0;
  int defaultsReplaced = 0;
  int yoursReplaced = 0;
  int kept = 0;
  int failed = 0;
  int skipped = 0;
  int conflicts = 0;
};

// Pictures and sounds are held to more than the texts: a table background as a 32-bit bitmap of
// 8K by 4K is 128 MiB, beyond anything a table shows and within what Qt decodes (256 MiB); the
// sounds are effects of seconds, where a minute of CD sound is 10 MiB. One file is in memory at a
// time.

bool IsSound(const QString& name) { return QFileInfo(name).suffix().compare(u"wav", Qt::CaseInsensitive) == 0; }

// A name as a folder holds it: one part, never a way out of the folder. "\" counts too, since
// the program reads it as Windows does, as a separator.
bool IsPlainName(const QString& name) {
  // Rejects "." and ".." as well as separators, so a listed name like "..\\x" cannot climb out of
  // the folder when joined to a path.
  return !name.isEmpty() && name != u"." && name != u".." && !name.contains(QLatin1Char('/')) &&
         !name.contains(QLatin1Char('\\'));
}

// Turns a read or write problem into the short reason printed in parentheses. Every fault except
// System has its own text; System falls through to strerror of the stored errno.
QString Why(const FileProblem& problem) {
  switch (problem.fault) {
    case FileFault::None: return {};
    case FileFault::Missing: return QCoreApplication::translate("Qdata", "gone");
    case FileFault::Folder: return QCoreApplication::translate("Qdata", "a folder");
    case FileFault::NotRegular: return QCoreApplication::translate("Qdata", "not a regular file");
    case FileFault::SymbolicLink: return QCoreApplication::translate("Qdata", "a symbolic link, not followed");
    case FileFault::TooLarge: return QCoreApplication::translate("Qdata", "too large");
    case FileFault::ReadOnly: return QCoreApplication::translate("Qdata", "read-only");
    case FileFault::System: break;
  }
  return QString::fromLocal8Bit(std::strerror(problem.error));
}

// Only TooLarge gets the limit in its message. The limit is shown in whole MiB by integer
// division, so a limit of 134217728 bytes reads "larger than 128 MiB".
QString Why(const FileProblem& problem, qint64 limit) {
  if (problem.fault == FileFault::TooLarge)
    return QCoreApplication::translate("Qdata", "larger than %1 MiB").arg(limit / (1024 * 1024));
  return Why(problem);
}

// relative keeps the source's own letter case for messages and for placing the file; path is the
// file to read.
struct SourceFile {
  QString relative;  // below the source folder, as it is named there
  QString path;
};

// why is left untranslated, marked with QT_TRANSLATE_NOOP, and translated only when
// ImportWindowsData prints it.
struct Skipped {
  QString relative;
  const char* why;
};

// What the source folder offers: its files grouped by name in any letter case (a group of more
// than one is a conflict), and what is not taken at all.
struct SourceWalk {
  // Set as soon as a top-level entry's name matches a data folder, even one that is then skipped
  // as a link or non-folder. Such a source passes the "holds no DATA" check but imports nothing.
  bool anyDataFolder = false;
  // Keyed by the case-folded relative path. "DATA/sp1.dat" and "data/SP1.DAT" both land under
  // "data/sp1.dat" and form one group of two, a conflict. The QMap order is also the order files
  // are imported in.
  QMap<QString, QList<SourceFile>> files;
  QList<Skipped> skipped;
};

// Hidden and system entries are listed too, so nothing in the tree is silently passed over; links
// and specials are then refused by name rather than missed.
constexpr auto kEverything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

// Only plain names, real folders and regular files are taken: a link or a device could lead
// anywhere on the machine, a pipe would never end.
void WalkFolder(const QString& folder, const QString& relative, SourceWalk& walk) {
  // The name check comes first, then the link check, and only then isDir/isFile. That order
  // ensures a link to a folder is reported and never descended into.
  for (const QFileInfo& entry : QDir(folder).entryInfoList(kEverything, QDir::Name)) {
    // Relative paths are joined with '/', never the native separator, so keys and
    // TargetFolder::place, which splits on '/', agree on every platform.
    const QString below = relative + QLatin1Char('/') + entry.fileName();
    if (!IsPlainName(entry.fileName())) {
      walk.skipped << Skipped{below, QT_TRANSLATE_NOOP("Qdata", "a name that holds a path")};
    } else if (entry.isSymLink()) {
      walk.skipped << Skipped{below, QT_TRANSLATE_NOOP("Qdata", "a symbolic link, not followed")};
    } else if (entry.isDir()) {
      WalkFolder(entry.filePath(), below, walk);
    } else if (!entry.isFile()) {
      walk.skipped << Skipped{below, QT_TRANSLATE_NOOP("Qdata", "not a regular file")};
    } else {
      walk.files[below.toCaseFolded()] << SourceFile{below, entry.filePath()};
    }
  }
}

// Only top-level entries matching DataTreeFolders in any letter case are looked at. Anything else
// at the top of the source is ignored without being listed as skipped.
SourceWalk WalkSource(const QString& source) {
  SourceWalk walk;
  for (const QFileInfo& entry : QDir(source).entryInfoList(kEverything, QDir::Name)) {
    const QString name = entry.fileName();
    const bool dataFolder = std::any_of(DataTreeFolders().begin(), DataTreeFolders().end(), [&](const QString& folder) {
      return folder.compare(name, Qt::CaseInsensitive) == 0;
    });
    if (!dataFolder) continue;
    walk.anyDataFolder = true;
    if (entry.isSymLink()) {
      walk.skipped << Skipped{name, QT_TRANSLATE_NOOP("Qdata", "a symbolic link, not followed")};
    } else if (!entry.isDir()) {
      walk.skipped << Skipped{name, QT_TRANSLATE_NOOP("Qdata", "not a folder")};
    } else {
      WalkFolder(entry.filePath(), name, walk);
    }
  }
  return walk;
}

// Where the imported files go: each part of a name in the letter case the data folder already
// has, so "data/sp1.dat" goes over "DATA/SP1.DAT" instead of beside it.
class TargetFolder {
 public:
  // root_ is expected to be absolute already; ImportWindowsData passes the absolute data folder.
  explicit TargetFolder(QString root) : root_(std::move(root)) {}

  // Exactly one of path and twins is filled.
  struct Place {
    QString path;
    QStringList twins;  // the data folder's entries that all match one part; path is empty then
  };

  // Walks the relative path one part at a time, taking the data folder's existing spelling of each
  // part when there is one. For "data/sp1.dat" over an existing "DATA/SP1.DAT", both parts match
  // and the result is root/DATA/SP1.DAT. A part with no match is kept as given, and every later
  // part is then looked up in a folder that does not exist yet, so it too is kept as given.
  Place place(const QString& relative) {
    QString current = root_;
    for (const QString& part : relative.split(QLatin1Char('/'))) {
      QStringList matches;
      for (const QString& entry : entriesOf(current)) {
        if (entry.compare(part, Qt::CaseInsensitive) == 0) matches << entry;
      }
      // Two entries such as "Data" and "DATA" leave no single right target, so the place is
      // refused and both are returned as root-relative names to report.
      if (matches.size() > 1) {
        QStringList twins;
        for (const QString& match : matches) twins << QDir(root_).relativeFilePath(QDir(current).filePath(match));
        twins.sort();
        return {{}, twins};
      }
      // The path is built even through folders that do not exist; entriesOf then just caches an
      // empty listing for them.
      current = QDir(current).filePath(matches.isEmpty() ? part : matches.front());
    }
    return {current, {}};
  }

  // A file was created: its folders' listings know it from now on.
  void added(const QString& path) {
    // Drops the cached listing of the file's folder and of every folder above it up to the root.
    // For root /d and /d/DATA/new/x.dat, the listings of /d/DATA/new, /d/DATA and /d are dropped.
    // A folder created by mkpath is then seen, in its actual spelling, by the next place() call.
    listings_.remove(QFileInfo(path).path());
    for (QString folder = QFileInfo(path).path(); folder.size() > root_.size(); folder = QFileInfo(folder).path()) {
      listings_.remove(QFileInfo(folder).path());
    }
  }

 private:
  // Lists each folder at most once until added() drops it; without the cache every file would
  // re-list every folder on its path.
  const QStringList& entriesOf(const QString& folder) {
    auto found = listings_.find(folder);
    // Caches the listing with the same kEverything filter as the walk, so hidden and system
    // entries also count as name matches.
    if (found == listings_.end()) found = listings_.insert(folder, QDir(folder).entryList(kEverything));
    return *found;
  }

  QString root_;
  // Keyed by the absolute folder path exactly as place() builds it, so added() must remove keys
  // spelled the same way.
  QHash<QString, QStringList> listings_;
};

// Why a picture or sound was not even opened, after its name; empty for a file that was.
QString MediaFileProblem(const QString& path) {
  // The reasons are tried in order: not a regular file, then empty, then too large. Any other
  // refusal is reported as too large.
  if (IsReadableMediaFile(path)) return {};
  const QFileInfo info(path);
  if (!info.isFile()) return QCoreApplication::translate("Qdata", " (not a regular file)");
  if (info.size() == 0) return QCoreApplication::translate("Qdata", " (empty)");
  // The returned text starts with a space and is appended directly to the file's relative name in
  // the survey lists.
  return QCoreApplication::translate("Qdata", " (larger than %1 MiB)").arg(kMaxMediaFileBytes / (1024 * 1024));
}

}  // namespace

// Reads each kind of data file with the same readers the program uses and prints one summary line
// per kind. Every file that cannot be read adds one to the returned count, except logs, which are
// counted but never counted as problems.
int SurveyDataFolder(const QString& dataFolder, QTextStream& out, QTextStream& err) {
  // Read errors that the readers would show in a message box are written to err instead.
  StreamMessageBoxes messages(err);
  const AppDirectory appDir(dataFolder);
  QString version;
  const DataFileContext files{appDir, version};
  int problems = 0;

  Settings settings;
  const bool settingsRead = messages.tell(ReadSettings(files, settings));
  // A missing settings file counts as a problem just like a refused one.
  if (!settingsRead) ++problems;
  out << (settingsRead ? QCoreApplication::translate("Qdata", "  settings    DATA/TAROT.DAT read")
                       : QCoreApplication::translate("Qdata", "  settings    DATA/TAROT.DAT missing or refused"))
      << '\n';

  int cardsRead = 0;
  QStringList cardProblems;
  // Four kinds times tarot and rune give the 8 files the summary line counts.
  for (const CardTextKind kind :
       {CardTextKind::Name, CardTextKind::Upright, CardTextKind::Reversed, CardTextKind::Common}) {
    TarotMeaningTable tarot;
    RuneMeaningTable rune;
    // The kind's numeric value names the files, as CARD<k>.DAT and RUNE<k>.DAT.
    const int k = static_cast<int>(kind);
    if (messages.tell(ReadTarotMeanings(files, kind, tarot)) == CardFileResult::Done)
      ++cardsRead;
    else
      cardProblems << QStringLiteral("CARD%1.DAT").arg(k);
    if (messages.tell(ReadRuneMeanings(files, kind, rune)) == CardFileResult::Done)
      ++cardsRead;
    else
      cardProblems << QStringLiteral("RUNE%1.DAT").arg(k);
  }
  // Each card file that is missing or refused counts once, so the problems here range from 0 to 8.
  problems += int(cardProblems.size());
  out << QCoreApplication::translate("Qdata", "  card texts  %1 of 8 read").arg(cardsRead);
  if (!cardProblems.isEmpty())
    out << QCoreApplication::translate("Qdata", "; missing or refused: %1")
               .arg(cardProblems.join(QStringLiteral(", ")));
  out << '\n';

  int spreads = 0;
  QStringList refused;
  for (int n = 1; n <= kSpreadSlots; ++n) {
    // An absent slot is not a problem; only existing spread files whose header is not Loaded are
    // listed as refused.
    if (!QFileInfo::exists(appDir.path(SpreadFilePath(n)))) continue;
    const SpreadHeader header = ReadSpreadHeader(files, n);
    if (header.result == SpreadFileResult::Loaded) {
      ++spreads;
    } else {
      refused << QStringLiteral("SP%1.DAT").arg(n);
    }
  }
  problems += int(refused.size());
  out << QCoreApplication::translate("Qdata", "  spreads     %1 read").arg(spreads);
  if (!refused.isEmpty())
    out << QCoreApplication::translate("Qdata", "; refused: %1").arg(refused.join(QStringLiteral(", ")));
  out << '\n';

  int logs = 0;
  int readings = 0;
  for (int n = 0; n < kLogFileCount; ++n) {
    QString entry;
    // An unreadable log is skipped without adding to problems. A log that reads but holds an empty
    // entry counts as a log without a reading.
    if (!messages.tell(ReadLog(files, n, entry))) continue;
    ++logs;
    if (!entry.isEmpty()) ++readings;
  }
  out << QCoreApplication::translate("Qdata", "  history     %1 readings in %2 logs").arg(readings).arg(logs) << '\n';

  int pictures = 0;
  QStringList badPictures;
  // Pictures are looked for in both the PICT and RUNE trees, in any letter case of the folder
  // name.
  for (const QString& folder : {QStringLiteral("PICT"), QStringLiteral("RUNE")}) {
    for (const QString& relative : FilesBelow(dataFolder, folder)) {
      if (!IsPicture(relative)) continue;
      const QString path = QDir(dataFolder).filePath(relative);
      // Files refused by IsReadableMediaFile are never handed to the decoder, and their reason
      // comes from MediaFileProblem.
      if (!IsReadableMediaFile(path)) {
        badPictures << relative + MediaFileProblem(path);
        continue;
      }
      QImageReader reader(path);
      // A null image means Qt could not decode the file, and no reason is appended in that case.
      if (reader.read().isNull()) {
        badPictures << relative;
      } else {
        ++pictures;
      }
    }
  }
  problems += int(badPictures.size());
  out << QCoreApplication::translate("Qdata", "  pictures    %1 read").arg(pictures);
  if (!badPictures.isEmpty())
    out << QCoreApplication::translate("Qdata", "; unreadable: %1").arg(badPictures.join(QStringLiteral(", ")));
  out << '\n';

  int sounds = 0;
  QStringList badSounds;
  for (const QString& relative : FilesBelow(dataFolder, QStringLiteral("WAV"))) {
    // Only .wav files in any letter case are checked; other files under WAV are passed over
    // without counting.
    if (QFileInfo(relative).suffix().compare(QStringLiteral("wav"), Qt::CaseInsensitive) != 0) continue;
    const QString path = QDir(dataFolder).filePath(relative);
    // A file for which WavDuration gives no value is listed as not a WAV file, together with any
    // MediaFileProblem reason.
    if (WavDuration(path)) {
      ++sounds;
    } else {
      badSounds << relative + MediaFileProblem(path);
    }
  }
  problems += int(badSounds.size());
  out << QCoreApplication::translate("Qdata", "  sounds      %1 read").arg(sounds);
  if (!badSounds.isEmpty())
    out << QCoreApplication::translate("Qdata", "; not WAV files: %1").arg(badSounds.join(QStringLiteral(", ")));
  out << '\n';
  return problems;
}

// Each step that cannot go on returns 1 before anything is written, up to the mkpath of the data
// folder.
int ImportWindowsData(const ImportRequest& given, QTextStream& out, QTextStream& err) {
  ImportRequest request = given;
  // Paths are made absolute first, so TargetFolder's root and the relative names it prints agree
  // with where files are actually written.
  request.source = QFileInfo(given.source).absoluteFilePath();
  request.dataFolder = QFileInfo(given.dataFolder).absoluteFilePath();
  if (!given.defaultsDir.isEmpty()) request.defaultsDir = QFileInfo(given.defaultsDir).absoluteFilePath();
  if (!QFileInfo(request.source).isDir()) {
    err << QCoreApplication::translate("Qdata", "%1: no such folder").arg(Shown(request.source)) << '\n';
    return 1;
  }
  const SourceWalk walk = WalkSource(request.source);
  if (!walk.anyDataFolder) {
    err << QCoreApplication::translate(
               "Qdata", "%1: holds no DATA, RUNE, PICT or WAV folder; give the folder the Windows program ran from")
               .arg(Shown(request.source))
        << '\n';
    return 1;
  }
  // A program running on the folder would write its settings and logs over the imported ones. The
  // lock is the folder's own, so it is met however the folder is named here.
  SingleInstanceGuard running(InstanceLockPath(request.dataFolder));
  // The guard stays held until the function returns, so it also covers the survey at the end.
  if (!running.acquire()) {
    err << QCoreApplication::translate("Qdata", "Quillory is running on %1; quit it before importing")
               .arg(Shown(request.dataFolder))
        << '\n';
    return 1;
  }
  if (!QDir().mkpath(request.dataFolder)) {
    err << QCoreApplication::translate("Qdata", "%1: cannot create the folder").arg(Shown(request.dataFolder)) << '\n';
    return 1;
  }

  out << QCoreApplication::translate("Qdata", "importing %1 into %2")
             .arg(Shown(request.source), Shown(request.dataFolder))
      << '\n';
  // The defaults directory is only read when defaultsDir was given; see installed below.
  const AppDirectory defaults(request.defaultsDir.isEmpty() ? QStringLiteral("/nonexistent") : request.defaultsDir);
  TargetFolder target(request.dataFolder);
  Tally tally;
  // Refusals from the walk are printed first and count as skipped, so they alone make the exit
  // code 1.
  for (const Skipped& skipped : walk.skipped) {
    ++tally.skipped;
    err << QCoreApplication::translate("Qdata", "  skipped   %1 (%2)")
               .arg(skipped.relative, QCoreApplication::translate("Qdata", skipped.why))
        << '\n';
  }
  for (const QList<SourceFile>& group : walk.files) {
    // Names differing only in letter case cannot all live in the data folder under one spelling,
    // so none of the group is imported.
    if (group.size() > 1) {
      ++tally.conflicts;
      QStringList names;
      for (const SourceFile& file : group) names << file.relative;
      err << QCoreApplication::translate(
                 "Qdata", "  conflict  %1 (names that differ only in letter case; none of them imported)")
                 .arg(names.join(QStringLiteral(", ")))
          << '\n';
      continue;
    }
    const QString& relative = group.front().relative;
    // Pictures and sounds get the larger media limit; everything else, the data files included, is
    // held to the text limit.
    const qint64 limit = IsPicture(relative) || IsSound(relative) ? kMaxMediaFileBytes : kMaxTextFileBytes;
    // LinkPolicy::Refuse guards against a link that replaced the file after the walk checked it.
    const FileBytes from = ReadRegularFile(group.front().path, limit, LinkPolicy::Refuse);
    if (from.problem) {
      // A system error means the file could not be read. Any other fault, such as too large or not
      // regular, is a choice not to take it, so it is counted as skipped.
      if (from.problem.fault == FileFault::System) {
        ++tally.failed;
        err << QCoreApplication::translate("Qdata", "  failed    %1 (%2)").arg(relative, Why(from.problem)) << '\n';
      } else {
        ++tally.skipped;
        err << QCoreApplication::translate("Qdata", "  skipped   %1 (%2)").arg(relative, Why(from.problem, limit))
            << '\n';
      }
      continue;
    }

    const TargetFolder::Place place = target.place(relative);
    if (!place.twins.isEmpty()) {
      ++tally.conflicts;
      err << QCoreApplication::translate(
                 "Qdata",
                 "  conflict  %1 (the data folder has %2, names that differ only in letter case; not imported)")
                 .arg(relative, place.twins.join(QCoreApplication::translate("Qdata", " and ")))
          << '\n';
      continue;
    }
    const QString& to = place.path;
    const QString shownName = QDir(request.dataFolder).relativeFilePath(to);
    // The data folder's copy is read with the same limit, so an oversized file there is reported
    // as failed rather than compared.
    const FileBytes there = ReadRegularFile(to, limit);
    // The file is new: its folders are created first, then it is written. ENOTDIR stands in the
    // problem so Why prints a system reason for a failed mkpath.
    if (there.problem.fault == FileFault::Missing) {
      FileProblem written;
      if (!QDir().mkpath(QFileInfo(to).absolutePath())) written = {FileFault::System, ENOTDIR};
      if (!written) written = ReplaceFile(to, from.bytes);
      if (written) {
        ++tally.failed;
        err << QCoreApplication::translate("Qdata", "  failed    %1 (cannot be written: %2)")
                   .arg(shownName, Why(written))
            << '\n';
        continue;
      }
      // The target is told only after a successful write, so later names in the same new folders
      // match this spelling.
      target.added(to);
      ++tally.copied;
      continue;
    }
    if (there.problem) {
      ++tally.failed;
      err << QCoreApplication::translate("Qdata", "  failed    %1 (the data folder's one: %2)")
                 .arg(shownName, Why(there.problem, limit))
          << '\n';
      continue;
    }
    // Byte-equal files are left alone and counted as the same, with no write at all.
    if (there.bytes == from.bytes) {
      ++tally.same;
      continue;
    }
    // Without a defaults directory, installed is Missing, so a differing file is always taken as
    // the user's own and kept unless --replace was given.
    const FileBytes installed = request.defaultsDir.isEmpty() ? FileBytes{{FileFault::Missing, ENOENT}, {}}
                                                              : ReadRegularFile(defaults.path(relative), limit);
    // A file still equal to the installed default is not the user's work, so it is replaced even
    // without --replace.
    const bool stillDefault = !installed.problem && installed.bytes == there.bytes;
    if (!stillDefault && !request.replace) {
      ++tally.kept;
      out << QCoreApplication::translate("Qdata", "  kept      %1 (yours differs; --replace takes the imported one)")
                 .arg(shownName)
          << '\n';
      continue;
    }
    if (const FileProblem written = ReplaceFile(to, from.bytes)) {
      ++tally.failed;
      err << QCoreApplication::translate("Qdata", "  failed    %1 (cannot be replaced: %2)")
                 .arg(shownName, Why(written))
          << '\n';
      continue;
    }
    // Replaced defaults are only counted, while a replaced user file is also named on out, since
    // that is data the user loses.
    if (stillDefault) {
      ++tally.defaultsReplaced;
    } else {
      ++tally.yoursReplaced;
      out << QCoreApplication::translate("Qdata", "  replaced  %1").arg(shownName) << '\n';
    }
  }
  out << QCoreApplication::translate(
             "Qdata",
             "files: %1 copied, %2 installed defaults replaced, %3 of yours replaced, %4 already "
             "the same, %5 kept, %6 failed, %7 skipped, %8 in conflict")
             .arg(QString::number(tally.copied), QString::number(tally.defaultsReplaced),
                  QString::number(tally.yoursReplaced), QString::number(tally.same), QString::number(tally.kept),
                  QString::number(tally.failed), QString::number(tally.skipped), QString::number(tally.conflicts))
      << '\n';
  // The folder is surveyed after the import whatever happened, so the report covers files that
  // were there before as well as the copied ones.
  out << QCoreApplication::translate("Qdata", "reading every file of %1:").arg(Shown(request.dataFolder)) << '\n';
  const int problems = SurveyDataFolder(request.dataFolder, out, err);
  // Kept and already-identical files do not make the import fail; only failed, skipped or
  // conflicting sources, or any survey problem, do.
  const bool allImported = tally.failed == 0 && tally.skipped == 0 && tally.conflicts == 0;
  return allImported && problems == 0 ? 0 : 1;
}

}  // namespace quillory::qdata
