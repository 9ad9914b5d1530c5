#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace quillory {

// Where a reading came from. Stored as its number, so the values never change.
enum class JournalSource { Program = 0, History = 1, RealDeck = 2, CardOfDay = 3 };

// "program", "history", "real-deck", "card-of-day": the names the exports and the tool use.
QString JournalSourceName(JournalSource source);
std::optional<JournalSource> JournalSourceFromName(const QString& name);

// One card of a kept reading with its name and meaning as they read when it was kept, so a
// later edit of the card texts does not change old readings.
struct JournalPosition {
  int order = 0;  // 1-based place in the spread; 0 for the special cards
  QString label;
  int cardNo = 0;
  QString cardName;
  bool reversed = false;
  QString meaning;
  bool excluded = false;
};

struct JournalFollowUp {
  qint64 id = 0;
  QDateTime at;
  QString text;
};

struct JournalReading {
  qint64 id = 0;
  QDateTime madeAt;
  int spreadSlot = 0;  // 0 when unknown
  QString spreadName;
  int cardKind = 0;  // 0 tarot, 1 rune, as CardKind
  int imageSet = 0;
  std::vector<JournalPosition> positions;
  std::optional<JournalPosition> meaningCard;
  std::optional<JournalPosition> significator;
  std::optional<JournalPosition> keyCard;
  QString resultText;
  QByteArray tablePng;  // empty when there is no picture
  QString question;
  QString notes;
  QStringList tags;
  std::vector<JournalFollowUp> followUps;
  JournalSource source = JournalSource::Program;
  // The hex SHA-1 of the history record the reading was made from (JournalRecordKey); empty for
  // readings that have no record. A reading with a key is kept once.
  QString recordKey;
};

// What a list shows of a reading; never the picture or the long texts.
struct JournalSummary {
  qint64 id = 0;
  QDateTime madeAt;
  QString spreadName;
  int cardKind = 0;
  JournalSource source = JournalSource::Program;
  QString question;
  QStringList tags;
  QStringList cardNames;  // the spread's cards in order
  bool hasPicture = false;
};

}  // namespace quillory
