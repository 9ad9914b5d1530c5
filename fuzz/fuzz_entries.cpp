/*
 * Fuzz entries that feed raw bytes to the program's readers and writers and abort when a property
 * breaks. FieldsEntry, ResultRecordEntry and Cp932Entry work in memory. DataFilesEntry writes the
 * input into one file of a single temporary program folder per process, chosen by the first byte.
 * It reads that file with the program's reader and, where the read succeeded, writes the data back
 * and requires that it reads back as stored. RecordingMessages counts messages, so a refused file
 * must be reported once and a file the program wrote must be read silently. Round trips are
 * skipped for text that Representable rejects.
 */
#include "fuzz/fuzz_entries.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <cstdlib>

#include "datafiles/card_meaning_files.h"
#include "datafiles/field_file.h"
#include "datafiles/log_files.h"
#include "datafiles/settings_file.h"
#include "datafiles/spread_file.h"
#include "platform/app_directory.h"
#include "platform/cp932.h"
#include "platform/message_boxes.h"
#include "platform/text_files.h"
#include "results/reading_result.h"
#include "session/reading_history.h"

namespace quillory::fuzz {
namespace {

// An abort, not an exception or a test assertion, so that libFuzzer keeps the input that broke it.
void Require(bool holds, const char* property) {
  if (holds) return;
  // The property's text goes to stderr so a crash report names what broke.
  std::fprintf(stderr, "fuzz property violated: %s\n", property);
  std::abort();
}

QString Decoded(const uint8_t* data, size_t size) {
  return DecodeCp932(QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
}

// What a text becomes once written in code page 932 and read back: the replacement character that
// stood for an undecodable byte has no code and is written as "?".
QString AsWritten(QString text) { return text.replace(QChar(0xFFFD), QLatin1Char('?')); }
// A field as the writers store it: unpaired brackets turn full-width.
QString AsStored(const QString& field) { return AsWritten(BalanceBrackets(field)); }
QStringList AsStored(QStringList fields) {
  for (QString& field : fields) field = AsStored(field);
  return fields;
}

// The format has no escape for a CR right after "[": the reader skips it, so a field that starts
// with CR (or holds "[" CR) cannot come back as written. Round trips are checked only without one.
bool Representable(const QString& fileText) { return !fileText.contains(QStringLiteral("[\r")); }

// Counts every inform and confirm and answers each question with its default. The entries compare
// the count against 0 or 1.
class RecordingMessages final : public MessageBoxes {
 public:
  void inform(const QString&) override { ++shown; }
  bool confirm(const QString&, bool defaultYes) override {
    ++shown;
    return defaultYes;
  }
  int shown = 0;
};

// The program folder the readers look in. libFuzzer calls an entry millions of times, so the folder
// is made once per process, in memory where /dev/shm exists.
class ProgramFolder {
 public:
  // QTemporaryDir replaces the XXXXXX, and the four subfolders are made up front.
  ProgramFolder()
      : dir_((QFileInfo(QStringLiteral("/dev/shm")).isDir() ? QStringLiteral("/dev/shm") : QDir::tempPath()) +
             QStringLiteral("/quillory-fuzz-XXXXXX")),
        appDir_(dir_.path() + QLatin1Char('/')) {
    Require(dir_.isValid(), "the temporary program folder can be made");
    QDir base(dir_.path());
    for (const char* folder : {"DATA", "RUNE", "PICT", "WAV"}) base.mkpath(QString::fromLatin1(folder));
  }

  const AppDirectory& appDir() const { return appDir_; }

  // Truncate keeps a shorter input from leaving the tail of the previous one. A zero size leaves
  // an empty file.
  void write(const QString& relative, const uint8_t* data, size_t size) const {
    QFile file(appDir_.path(relative));
    Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the input file can be written");
    if (size > 0) file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }

  // Used to tell an empty input file from a refused one, since only the latter must be reported.
  QString readBack(const QString& relative) const { return ReadTextFile(appDir_.path(relative)); }

 private:
  QTemporaryDir dir_;
  AppDirectory appDir_;
};

// A function-local static, made on the first call and shared by every later call in the process.
const ProgramFolder& Folder() {
  static const ProgramFolder folder;
  return folder;
}

// The list is cut to the capacity, because a parse yields no more fields than that. The expected
// fields are the inputs with brackets balanced, as writers store them. The first check makes sure
// balancing an already balanced field changes nothing.
void CheckFieldListRoundTrip(const QStringList& fields) {
  const QStringList list = fields.mid(0, kFieldFileCapacity);
  QStringList expected;
  for (const QString& field : list) expected.append(BalanceBrackets(field));

  for (const QString& field : expected) Require(BalanceBrackets(field) == field, "balanced text stays as it is");

  const QString packed = PackFields(list);
  if (Representable(packed)) {
    Require(ParseFields(packed) == expected, "packed fields parse back to the same fields");
  }
  // LinePerFieldText needs a first field as its head, so an empty list is checked packed only.
  if (!list.isEmpty()) {
    const QString lines = LinePerFieldText(list.first(), list.mid(1));
    if (Representable(lines)) {
      Require(ParseFields(lines) == expected, "fields written a line each parse back to the same fields");
    }
  }
}

// Settings read, written by the program and read again give the same file text.
void SettingsRoundTrip(const DataFileContext& files, RecordingMessages& messages, bool read, const Settings& first) {
  // Nothing to compare unless the first read succeeded.
  if (!read) return;
  const QString text = SettingsFileText(first);
  if (!Representable(text)) return;
  Require(messages.tell(WriteSettings(files, first)), "settings are written");
  Settings second;
  Require(messages.tell(ReadSettings(files, second)), "written settings read back");
  // Compared with AsWritten, because a replacement character in the read text is written as "?".
  Require(SettingsFileText(second) == AsWritten(text), "settings read back as written");
  // The count includes the first read as well as the write and the second read.
  Require(messages.shown == 0, "no message for a file the program wrote");
}

// N is the card count plus one; entries 1 to N - 1 are compared and element 0 is not.
template <std::size_t N, typename Read, typename Write>
void MeaningsRoundTrip(const DataFileContext& files, RecordingMessages& messages, CardTextKind kind, Read read,
                       Write write) {
  std::array<CardMeaning, N> first;
  const CardFileResult result = messages.tell(read(files, kind, first));
  // Only Refused must be reported once; other results that are not Done end the check silently.
  if (result == CardFileResult::Refused) Require(messages.shown == 1, "a refused card file is reported");
  if (result != CardFileResult::Done) return;
  QStringList entries;
  for (std::size_t i = 1; i < N; ++i) entries.append(TextOfKind(first[i], kind));
  if (!Representable(LinePerFieldText(kDataVersion, entries))) return;
  Require(messages.tell(write(files, kind, first)), "card texts are written");
  std::array<CardMeaning, N> second;
  Require(messages.tell(read(files, kind, second)) == CardFileResult::Done, "written card texts read back");
  for (std::size_t i = 1; i < N; ++i) {
    // Compared as stored: the writer balances brackets and writes replacement characters as "?".
    Require(TextOfKind(second[i], kind) == AsStored(TextOfKind(first[i], kind)), "card text reads back as written");
  }
}

// Ranges every loaded spread must keep, whatever bytes the file held.
void CheckSpreadInRange(const SpreadDef& s) {
  Require(s.PositionCount >= 0 && s.PositionCount <= kMaxPositions, "PositionCount in range");
  Require(s.LabelCount >= 0 && s.LabelCount <= kMaxPositions, "LabelCount in range");
  Require(s.DeckCount >= 0 && s.DeckCount <= 78, "DeckCount in range");
  Require(s.StepCount >= 0, "StepCount in range");
  Require(s.MeaningDisplayMode >= 0 && s.MeaningDisplayMode <= 6, "MeaningDisplayMode in range");
  Require(s.MeaningCardPosition >= 0 && s.MeaningCardPosition <= kMaxPositions, "MeaningCardPosition in range");
  Require(s.Kind == 0 || s.Kind == 1, "Kind is tarot or rune");
}

// The fields are written straight to the file and read back with autoAdjust 0. A fresh
// RecordingMessages keeps these messages apart from the caller's count.
void SpreadRoundTrip(const DataFileContext& files, int n, QSize table, const SpreadDef& first) {
  const QString text = PackFields(SpreadFileFields(first));
  if (!Representable(text)) return;
  RecordingMessages writeMessages;
  Require(writeMessages.tell(WriteTextFile(text, files.appDir.path(SpreadFilePath(n)))), "spread is written");
  SpreadDef second;
  Require(writeMessages.tell(ReadSpreadFile(files, n, table, 0, second)) == SpreadFileResult::Loaded,
          "written spread reads back");
  Require(SpreadFileFields(second) == AsStored(SpreadFileFields(first)), "spread reads back as written");
}

}  // namespace

int FieldsEntry(const uint8_t* data, size_t size) {
  const QString text = Decoded(data, size);
  const FieldFile fields = ParseFields(text);
  // The parser itself must cap the fields before the list is cut in the round trip.
  Require(fields.size() <= kFieldFileCapacity, "no more fields than the capacity");
  CheckFieldListRoundTrip(fields);
  // Fields of any content, brackets unpaired and CRs anywhere.
  CheckFieldListRoundTrip(text.split(QLatin1Char('|')));
  return 0;
}

// The first byte picks the file and the variant. For example, 200 gives choice 200 % 6 = 2 (a rune
// file) and variant 33, so kind 1 + 33 % 4 = 2 and table 33 % 3 = 0, which is 1024×768. An empty
// input has no first byte and is skipped.
int DataFilesEntry(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const ProgramFolder& folder = Folder();
  RecordingMessages messages;
  QString loadedVersion;
  const DataFileContext files{folder.appDir(), loadedVersion};

  const int choice = data[0] % 6;
  const int variant = data[0] / 6;  // 0..42
  const uint8_t* file = data + 1;
  const size_t fileSize = size - 1;
  const auto kind = static_cast<CardTextKind>(1 + variant % 4);
  // An ordinary size, a zero size and a very large one.
  static constexpr std::array<QSize, 3> kTables = {QSize(1024, 768), QSize(0, 0), QSize(40000, 30000)};
  const QSize table = kTables[static_cast<size_t>(variant % 3)];

  switch (choice) {
    case 0: {
      folder.write(QStringLiteral("DATA/TAROT.DAT"), file, fileSize);
      Settings settings;
      const bool read = messages.tell(ReadSettings(files, settings));
      // A failed read of a non-empty file must be reported once. An empty file goes on to
      // SettingsRoundTrip, which returns at once when nothing was read.
      if (!read && !folder.readBack(QStringLiteral("DATA/TAROT.DAT")).isEmpty()) {
        Require(messages.shown == 1, "a refused settings file is reported");
        return 0;
      }
      SettingsRoundTrip(files, messages, read, settings);
      return 0;
    }
    case 1:
      folder.write(QStringLiteral("DATA/CARD%1.DAT").arg(static_cast<int>(kind)), file, fileSize);
      MeaningsRoundTrip<kTarotCards + 1>(files, messages, kind, ReadTarotMeanings, WriteTarotMeanings);
      return 0;
    case 2:
      folder.write(QStringLiteral("RUNE/RUNE%1.DAT").arg(static_cast<int>(kind)), file, fileSize);
      MeaningsRoundTrip<kRuneCards + 1>(files, messages, kind, ReadRuneMeanings, WriteRuneMeanings);
      return 0;
    case 3: {
      // Spread slot 1 or 2. autoAdjust is (variant / 3) % 2: variant 33 gives slot 2 and
      // autoAdjust 1, so no round trip.
      const int n = 1 + variant % 2;
      const qint16 autoAdjust = static_cast<qint16>((variant / 3) % 2);
      folder.write(SpreadFilePath(n), file, fileSize);
      SpreadDef spread;
      const SpreadFileResult result = messages.tell(ReadSpreadFile(files, n, table, autoAdjust, spread));
      if (result == SpreadFileResult::Refused) Require(messages.shown == 1, "a refused spread is reported");
      if (result != SpreadFileResult::Loaded) return 0;
      CheckSpreadInRange(spread);
      if (autoAdjust == 0) SpreadRoundTrip(files, n, table, spread);
      return 0;
    }
    case 4: {
      // Any of the 250 slots. The header reader must not show messages, whatever the result.
      const int n = 1 + variant % 250;
      folder.write(SpreadFilePath(n), file, fileSize);
      const SpreadHeader header = ReadSpreadHeader(files, n);
      if (header.result == SpreadFileResult::Loaded) Require(!header.label.isEmpty(), "a loaded spread has a label");
      if (header.result == SpreadFileResult::Refused) Require(header.label == u"Erorr", "a refused spread says so");
      Require(messages.shown == 0, "the spread list reads heads silently");
      return 0;
    }
    default: {
      // A refused log must be reported only when its file is not empty. A loaded entry is written
      // and must read back as stored.
      const int n = variant % kLogFileCount;
      folder.write(LogFilePath(n), file, fileSize);
      QString entry;
      const bool read = messages.tell(ReadLog(files, n, entry));
      if (!read) {
        if (!folder.readBack(LogFilePath(n)).isEmpty()) Require(messages.shown == 1, "a refused log is reported");
        return 0;
      }
      if (!Representable(PackFields({kDataVersion, entry}))) return 0;
      Require(messages.tell(WriteLog(files, n, entry)), "a log is written");
      QString again;
      Require(messages.tell(ReadLog(files, n, again)) && again == AsStored(entry), "a log reads back as written");
      return 0;
    }
  }
}

// The count must lie in range and match the positions actually parsed.
int ResultRecordEntry(const uint8_t* data, size_t size) {
  const ReadingResult result = ParseResultRecord(Decoded(data, size));
  Require(result.PositionCount >= 0 && result.PositionCount <= kMaxPositions, "position count in range");
  Require(static_cast<size_t>(result.PositionCount) == result.Positions.size(), "one position per counted place");
  return 0;
}

int Cp932Entry(const uint8_t* data, size_t size) {
  const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QString text = DecodeCp932(bytes);
  // Each decoded character comes from at least one byte.
  Require(text.size() <= bytes.size(), "no more characters than bytes");
  // Whatever was read is written so that it reads back the same, but for undecodable bytes.
  const QByteArray written = EncodeCp932(text);
  Require(DecodeCp932(written) == AsWritten(text), "decoded text is written so that it reads back");

  // The same bytes as any UTF-16 text: what is written is stable from then on.
  QString units(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
  for (size_t i = 0; i + 1 < size; i += 2) {
    units[static_cast<qsizetype>(i / 2)] = QChar(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
  }
  const QByteArray encoded = EncodeCp932(units);
  Require(encoded.size() <= 2 * units.size(), "at most two bytes a character");
  // The check starts from the encoded bytes, not from units, because a character such as U+FFFD is
  // written as "?" and cannot come back as itself.
  Require(EncodeCp932(DecodeCp932(encoded)) == encoded, "written text reads and writes back byte for byte");
  return 0;
}

}  // namespace quillory::fuzz
