#include "data_import.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "datafiles/card_meaning_files.h"
#include "datafiles/log_files.h"
#include "datafiles/settings_file.h"
#include "datafiles/spread_file.h"
#include "platform/app_directory.h"
#include "platform/data_location.h"
#include "platform/file_operations.h"
#include "platform/single_instance.h"
#include "platform/sound_player.h"
#include "qdata_commands.h"

namespace quillory::qdata {
namespace {

constexpr int kSpreadSlots = 250;

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool SameBytes(const QString& a, const QString& b) {
  return QFileInfo(a).size() == QFileInfo(b).size() && FileBytes(a) == FileBytes(b);
}

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

bool IsPicture(const QString& name) {
  const QString suffix = QFileInfo(name).suffix().toLower();
  return suffix == u"bmp" || suffix == u"gif" || suffix == u"jpg" || suffix == u"jpeg";
}

// Every file below root's folder `name` (any letter case), as paths relative to root.
QStringList FilesBelow(const QString& givenRoot, const QString& name) {
  QStringList files;
  const QString root = QFileInfo(givenRoot).absoluteFilePath();
  const QString folder = FindEntryAnyCase(root, name);
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) return files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) files << QDir(root).relativeFilePath(it.next());
  files.sort();
  return files;
}

struct Tally {
  int copied = 0;
  int same = 0;
  int defaultsReplaced = 0;
  int yoursReplaced = 0;
  int kept = 0;
  int failed = 0;
};

}  // namespace

int SurveyDataFolder(const QString& dataFolder, QTextStream& out, QTextStream& err) {
  StreamMessageBoxes messages(err);
  const AppDirectory appDir(dataFolder);
  QString version;
  const DataFileContext files{appDir, version};
  int problems = 0;

  Settings settings;
  const bool settingsRead = messages.tell(ReadSettings(files, settings));
  if (!settingsRead) ++problems;
  out << "  settings    " << (settingsRead ? "DATA/TAROT.DAT read" : "DATA/TAROT.DAT missing or refused") << '\n';

  int cardsRead = 0;
  QStringList cardProblems;
  for (const CardTextKind kind :
       {CardTextKind::Name, CardTextKind::Upright, CardTextKind::Reversed, CardTextKind::Common}) {
    TarotMeaningTable tarot;
    RuneMeaningTable rune;
    const int k = static_cast<int>(kind);
    if (messages.tell(ReadTarotMeanings(files, kind, tarot)) == CardFileResult::Done) ++cardsRead; else cardProblems << QStringLiteral("CARD%1.DAT").arg(k);
    if (messages.tell(ReadRuneMeanings(files, kind, rune)) == CardFileResult::Done) ++cardsRead; else cardProblems << QStringLiteral("RUNE%1.DAT").arg(k);
  }
  problems += int(cardProblems.size());
  out << "  card texts  " << cardsRead << " of 8 read";
  if (!cardProblems.isEmpty()) out << "; missing or refused: " << cardProblems.join(QStringLiteral(", "));
  out << '\n';

  int spreads = 0;
  QStringList refused;
  for (int n = 1; n <= kSpreadSlots; ++n) {
    if (!QFileInfo::exists(appDir.path(SpreadFilePath(n)))) continue;
    const SpreadHeader header = ReadSpreadHeader(files, n);
    if (header.result == SpreadFileResult::Loaded) {
      ++spreads;
    } else {
      refused << QStringLiteral("SP%1.DAT").arg(n);
    }
  }
  problems += int(refused.size());
  out << "  spreads     " << spreads << " read";
  if (!refused.isEmpty()) out << "; refused: " << refused.join(QStringLiteral(", "));
  out << '\n';

  int logs = 0;
  int readings = 0;
  for (int n = 0; n < kLogFileCount; ++n) {
    QString entry;
    if (!messages.tell(ReadLog(files, n, entry))) continue;
    ++logs;
    if (!entry.isEmpty()) ++readings;
  }
  out << "  history     " << readings << " readings in " << logs << " logs\n";

  int pictures = 0;
  QStringList badPictures;
  for (const QString& folder : {QStringLiteral("PICT"), QStringLiteral("RUNE")}) {
    for (const QString& relative : FilesBelow(dataFolder, folder)) {
      if (!IsPicture(relative)) continue;
      QImageReader reader(QDir(dataFolder).filePath(relative));
      if (reader.read().isNull()) {
        badPictures << relative;
      } else {
        ++pictures;
      }
    }
  }
  problems += int(badPictures.size());
  out << "  pictures    " << pictures << " read";
  if (!badPictures.isEmpty()) out << "; unreadable: " << badPictures.join(QStringLiteral(", "));
  out << '\n';

  int sounds = 0;
  QStringList badSounds;
  for (const QString& relative : FilesBelow(dataFolder, QStringLiteral("WAV"))) {
    if (QFileInfo(relative).suffix().compare(QStringLiteral("wav"), Qt::CaseInsensitive) != 0) continue;
    if (WavDuration(QDir(dataFolder).filePath(relative))) {
      ++sounds;
    } else {
      badSounds << relative;
    }
  }
  problems += int(badSounds.size());
  out << "  sounds      " << sounds << " read";
  if (!badSounds.isEmpty()) out << "; not WAV files: " << badSounds.join(QStringLiteral(", "));
  out << '\n';
  return problems;
}

int ImportWindowsData(const ImportRequest& given, QTextStream& out, QTextStream& err) {
  ImportRequest request = given;
  request.source = QFileInfo(given.source).absoluteFilePath();
  request.dataFolder = QFileInfo(given.dataFolder).absoluteFilePath();
  if (!given.defaultsDir.isEmpty()) request.defaultsDir = QFileInfo(given.defaultsDir).absoluteFilePath();
  if (!QFileInfo(request.source).isDir()) {
    err << Shown(request.source) << ": no such folder\n";
    return 1;
  }
  QStringList found;
  for (const QString& name : DataTreeFolders()) {
    if (!FindEntryAnyCase(request.source, name).isEmpty()) found << name;
  }
  if (found.isEmpty()) {
    err << Shown(request.source)
        << ": holds no DATA, RUNE, PICT or WAV folder; give the folder the Windows program ran from\n";
    return 1;
  }
  // A program running on the folder would write its settings and logs over the imported ones.
  SingleInstanceGuard running(InstanceLockPath(request.dataFolder));
  if (!running.acquire()) {
    err << "Quillory is running on " << Shown(request.dataFolder) << "; quit it before importing\n";
    return 1;
  }
  if (!QDir().mkpath(request.dataFolder)) {
    err << Shown(request.dataFolder) << ": cannot create the folder\n";
    return 1;
  }

  out << "importing " << Shown(request.source) << " into " << Shown(request.dataFolder) << '\n';
  const AppDirectory target(request.dataFolder);
  const AppDirectory defaults(request.defaultsDir.isEmpty() ? QStringLiteral("/nonexistent") : request.defaultsDir);
  Tally tally;
  for (const QString& folder : found) {
    for (const QString& relative : FilesBelow(request.source, folder)) {
      const QString from = QDir(request.source).filePath(relative);
      // The name the data folder already has in another letter case, or the Windows one.
      const QString to = target.path(relative);
      const QString shownName = QDir(request.dataFolder).relativeFilePath(to);
      if (QFileInfo::exists(to)) {
        if (SameBytes(from, to)) {
          ++tally.same;
          continue;
        }
        const QString installed = request.defaultsDir.isEmpty() ? QString() : defaults.path(relative);
        const bool stillDefault = !installed.isEmpty() && QFileInfo::exists(installed) && SameBytes(installed, to);
        if (!stillDefault && !request.replace) {
          ++tally.kept;
          out << "  kept      " << shownName << " (yours differs; --replace takes the imported one)\n";
          continue;
        }
        if (!CopyFileOver(from, to)) {
          ++tally.failed;
          err << "  failed    " << shownName << " (cannot be replaced)\n";
          continue;
        }
        if (stillDefault) {
          ++tally.defaultsReplaced;
        } else {
          ++tally.yoursReplaced;
          out << "  replaced  " << shownName << '\n';
        }
        continue;
      }
      if (!QDir().mkpath(QFileInfo(to).absolutePath()) || !CopyFileOver(from, to)) {
        ++tally.failed;
        err << "  failed    " << shownName << " (cannot be written)\n";
        continue;
      }
      ++tally.copied;
    }
  }
  out << "files: " << tally.copied << " copied, " << tally.defaultsReplaced << " installed defaults replaced, "
      << tally.yoursReplaced << " of yours replaced, " << tally.same << " already the same, " << tally.kept
      << " kept, " << tally.failed << " failed\n";
  out << "reading every file of " << Shown(request.dataFolder) << ":\n";
  const int problems = SurveyDataFolder(request.dataFolder, out, err);
  return tally.failed == 0 && problems == 0 ? 0 : 1;
}

}  // namespace quillory::qdata
