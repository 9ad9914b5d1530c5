/*
 * Feeds every data-file reader random and mutated bytes, and non-regular entries in place of its
 * files. The readers must return reports instead of crashing, and a spread's counts must stay
 * within the ranges indexed by them. Seeds builds one valid text of each kind: settings, a
 * line-per-field meaning file, a packed spread file and a log entry. Mutate edits those seeds at
 * random, and each round writes the same bytes to all five data files.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <random>

#include <sys/stat.h>

#include "datafiles/card_meaning_files.h"
#include "datafiles/log_files.h"
#include "datafiles/settings_file.h"
#include "datafiles/spread_file.h"
#include "datafiles/spread_file_writer.h"
#include "platform/cp932.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_app_dir.h"

namespace quillory {
namespace {

using testing::ScriptedMessageBoxes;
using testing::TempAppDir;

// Valid files of every kind, to be mutated.
QList<QByteArray> Seeds() {
  QList<QByteArray> seeds;
  Settings settings;
  settings.StartMessage = QStringLiteral("ようこそ");
  seeds << EncodeCp932(SettingsFileText(settings));
  QStringList meanings;
  for (int i = 1; i <= 78; ++i) meanings << QStringLiteral("意味%1\r\n二行目").arg(i);
  seeds << EncodeCp932(LinePerFieldText(kDataVersion, meanings));
  // All spread fields hold 3 except the version and two fields given other digit strings.
  QStringList spread(kSpreadFieldCount, QStringLiteral("3"));
  spread[0] = kDataVersion;
  spread[706] = QStringLiteral("010203");
  spread[791] = QStringLiteral("0123");
  seeds << EncodeCp932(PackFields(spread));
  seeds << EncodeCp932(QStringLiteral("[1.3][[日時][ケルト十字][78][1][0][現在][0][5][0][1][0]\r\n[0][0]]"));
  return seeds;
}

QByteArray Mutate(const QByteArray& seed, std::mt19937& rng) {
  QByteArray bytes = seed;
  // One to eight edits per file. The seven edit kinds are: overwrite a byte, insert a bracket,
  // truncate, insert a large or negated number, copy up to 64 bytes to another place, insert a
  // fixed byte run, or insert up to 39 opening brackets.
  const int edits = 1 + static_cast<int>(rng() % 8);
  for (int e = 0; e < edits; ++e) {
    const auto at = [&] { return bytes.isEmpty() ? 0 : static_cast<qsizetype>(rng() % bytes.size()); };
    switch (rng() % 7) {
      case 0:
        if (!bytes.isEmpty()) bytes[at()] = static_cast<char>(rng());
        break;
      case 1: bytes.insert(at(), rng() % 2 ? '[' : ']'); break;
      case 2: bytes.truncate(at()); break;
      case 3: bytes.insert(at(), QByteArray::number(static_cast<qint64>(rng()) * (rng() % 2 ? 1 : -99999))); break;
      case 4: bytes.insert(at(), bytes.mid(at(), 64)); break;
      case 5: bytes.insert(at(), "\x81\x5d\xfc\xff\x80\r\n"); break;
      case 6: bytes.insert(at(), QByteArray(static_cast<int>(rng() % 40), '[')); break;
    }
  }
  return bytes;
}

QByteArray RandomBytes(std::mt19937& rng) {
  // Between 0 and 1999 bytes, each from the generator.
  QByteArray bytes(static_cast<int>(rng() % 2000), Qt::Uninitialized);
  for (char& b : bytes) b = static_cast<char>(rng());
  return bytes;
}

// Every reader takes whatever bytes the file holds without crashing and without leaving a number
// that points outside what it indexes.
TEST(HostileFiles, EveryReaderSurvivesRandomAndMutatedFiles) {
  TempAppDir dir;
  ScriptedMessageBoxes messages;
  QString loadedVersion;
  const AppDirectory appDir = dir.appDirectory();
  const DataFileContext files{appDir, loadedVersion};
  const QList<QByteArray> seeds = Seeds();
  // A fixed seed makes every round, and so any failing round, repeat on each run.
  std::mt19937 rng(20261213);

  for (int round = 0; round < 3000; ++round) {
    // Rounds 0, 5, 10 and so on use pure random bytes; the rest cycle through the four seeds by
    // round number.
    const QByteArray bytes = round % 5 == 0 ? RandomBytes(rng) : Mutate(seeds[round % seeds.size()], rng);
    for (const char* file : {"DATA/TAROT.DAT", "DATA/CARD1.DAT", "RUNE/RUNE2.DAT", "DATA/SP1.DAT", "DATA/LOG0.DAT"}) {
      dir.writeBytes(QString::fromLatin1(file), bytes);
    }

    Settings settings;
    messages.tell(ReadSettings(files, settings));
    CardMeanings cards;
    messages.tell(ReadTarotMeanings(files, CardTextKind::Name, cards.Tarot));
    messages.tell(ReadRuneMeanings(files, CardTextKind::Upright, cards.Rune));
    SpreadDef spread;
    messages.tell(ReadSpreadFile(files, 1, QSize(1280, 800), static_cast<qint16>(round % 2), spread));
    // Each count and position must stay within the bounds of what it indexes, whatever the file
    // held.
    ASSERT_GE(spread.PositionCount, 0);
    ASSERT_LE(spread.PositionCount, kMaxPositions);
    ASSERT_GE(spread.LabelCount, 0);
    ASSERT_LE(spread.LabelCount, kMaxPositions);
    ASSERT_GE(spread.DeckCount, 0);
    ASSERT_LE(spread.DeckCount, 78);
    ASSERT_GE(spread.MeaningCardPosition, 0);
    ASSERT_LE(spread.MeaningCardPosition, kMaxPositions);
    ASSERT_TRUE(spread.Kind == 0 || spread.Kind == 1);
    ReadSpreadHeader(files, 1);
    QString entry;
    // The log entry is parsed only when its read succeeded.
    if (messages.tell(ReadLog(files, 0, entry))) ParseFields(entry);
  }
  // Many mutations break the version field; each refusal showed its message instead of crashing.
  EXPECT_FALSE(messages.shown.isEmpty());
}

// A folder, a pipe or a device where a data file belongs: every reader refuses it at once and says
// which file it is, where a pipe used to hang the start and a folder read as missing.
TEST(HostileFiles, EveryReaderRefusesWhatIsNotAFileAndNamesIt) {
  // Each kind puts something other than a regular file at every data path: a folder, a named pipe,
  // or a symbolic link to /dev/zero.
  const struct {
    const char* kind;
    void (*make)(const QString& path);
  } entries[] = {
      {"folder", [](const QString& path) { QDir().mkpath(path); }},
      {"pipe", [](const QString& path) { ::mkfifo(QFile::encodeName(path).constData(), 0644); }},
      {"link to a device", [](const QString& path) { QFile::link(QStringLiteral("/dev/zero"), path); }},
  };
  for (const auto& entry : entries) {
    SCOPED_TRACE(entry.kind);
    // A fresh folder per kind keeps one kind's entries from meeting the next.
    TempAppDir dir;
    QString loadedVersion;
    const AppDirectory appDir = dir.appDirectory();
    const DataFileContext files{appDir, loadedVersion};
    for (const char* file : {"DATA/TAROT.DAT", "DATA/CARD1.DAT", "RUNE/RUNE2.DAT", "DATA/SP1.DAT", "DATA/LOG0.DAT"}) {
      entry.make(dir.path(QString::fromLatin1(file)));
    }
    // A refusal message must start with the read-error header followed by the full path of the
    // file in brackets.
    const auto names = [&](const QString& message, const char* file) {
      EXPECT_TRUE(
          message.startsWith(QStringLiteral("ファイル読込みエラー\r\n[ ") + dir.path(QString::fromLatin1(file))))
          << message.toStdString();
    };

    Settings settings;
    const FileReport settingsRead = ReadSettings(files, settings);
    EXPECT_FALSE(settingsRead.ok);
    names(settingsRead.message, "DATA/TAROT.DAT");
    CardMeanings cards;
    const CardFileReport tarot = ReadTarotMeanings(files, CardTextKind::Name, cards.Tarot);
    EXPECT_EQ(tarot.status, CardFileResult::Refused);
    names(tarot.message, "DATA/CARD1.DAT");
    const CardFileReport rune = ReadRuneMeanings(files, CardTextKind::Upright, cards.Rune);
    EXPECT_EQ(rune.status, CardFileResult::Refused);
    names(rune.message, "RUNE/RUNE2.DAT");
    SpreadDef spread;
    const SpreadFileReport spreadRead = ReadSpreadFile(files, 1, QSize(1280, 800), 0, spread);
    EXPECT_EQ(spreadRead.status, SpreadFileResult::Refused);
    names(spreadRead.message, "DATA/SP1.DAT");
    EXPECT_EQ(ReadSpreadHeader(files, 1).result, SpreadFileResult::Refused);
    // Writing descriptions into a spread path that is not a file fails too, and its message also
    // names that path.
    const SpreadWriteReport described = WriteSpreadDescriptions(files, 1, QStringLiteral("a"), QStringLiteral("b"));
    EXPECT_EQ(described.status, SpreadWriteResult::Failed);
    names(described.message, "DATA/SP1.DAT");
    QString entryText;
    const FileReport log = ReadLog(files, 0, entryText);
    EXPECT_FALSE(log.ok);
    names(log.message, "DATA/LOG0.DAT");
  }
}

}  // namespace
}  // namespace quillory
