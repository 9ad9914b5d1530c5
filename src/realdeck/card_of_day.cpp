/*
 * Finds, draws and records the card of the day. CardOfDayOn reads the journal entry id stored for
 * a day and loads that reading. A card drawn by DrawCardOfDay, or one entered from a real deck,
 * becomes a one-position JournalReading through CardOfDayReading, which uses CardOfDayMeaning for
 * the text.
 */
#include "realdeck/card_of_day.h"

#include <QCoreApplication>

#include <algorithm>

#include "datafiles/card_kind.h"
#include "datafiles/card_meaning_files.h"
#include "engine/real_deck_run.h"
#include "journal/journal_store.h"
#include "platform/random_generator.h"

namespace quillory {

FileReport CardOfDayOn(JournalStore& store, QDate day, std::optional<JournalReading>& found) {
  found.reset();
  qint64 id = 0;
  FileReport report = store.cardOfDay(day, id);
  // If the lookup fails, or the id is 0 (no card kept that day), the report is returned as it is
  // and found stays empty.
  if (!report || id == 0) return report;
  JournalReading reading;
  report = store.reading(id, reading);
  if (report) found = std::move(reading);
  return report;
}

EnteredCard DrawCardOfDay(RandomGenerator& random, int kind) {
  const int cards = IsRune(kind) ? kRuneCards : kTarotCards;
  // The clamp keeps the number within 1..cards whatever nextInRange returns.
  const int card = std::clamp(random.nextInRange(cards), 1, cards);
  // The card is reversed only when nextInRange(2) returns 2, and only for cards whose orientation
  // matters.
  const bool reversed = OrientationMatters(kind, card) && random.nextInRange(2) == 2;
  return {static_cast<qint16>(card), static_cast<qint16>(reversed ? 1 : 0)};
}

QString CardOfDayMeaning(const CardMeaning& texts, bool reversed) {
  const QString& own = reversed ? texts.Reversed : texts.Upright;
  if (texts.Common.trimmed().isEmpty()) return own;
  if (own.trimmed().isEmpty()) return texts.Common;
  // For example, upright "A" with common "B" gives "A", a blank line, then "B". A blank side
  // leaves only the other.
  return own + QStringLiteral("\n\n") + texts.Common;
}

JournalReading CardOfDayReading(const CardMeanings& cards, int kind, EnteredCard card, bool fromRealDeck,
                                const QDateTime& when, int imageSet) {
  const bool rune = IsRune(kind);
  const int count = rune ? kRuneCards : kTarotCards;
  const int number = std::clamp<int>(card.card, 1, count);
  const CardMeaning& texts = CardTexts(cards, kind, number);
  JournalReading reading;
  reading.madeAt = when;
  reading.spreadName = kCardOfDayName;
  reading.cardKind = rune ? Stored(CardKind::Rune) : Stored(CardKind::Tarot);
  reading.imageSet = imageSet;
  reading.source = JournalSource::CardOfDay;
  if (fromRealDeck) reading.tags << kRealDeckTag;
  JournalPosition position;
  position.order = 1;
  position.label = kCardOfDayName;
  position.cardNo = number;
  position.cardName = texts.Name;
  // Only orientation 1 reads as reversed; any other value is upright.
  position.reversed = card.orientation == 1;
  position.meaning = CardOfDayMeaning(texts, position.reversed);
  reading.positions.push_back(position);
  reading.resultText = QStringLiteral("%1\r\n%2（%3）\r\n\r\n%4")
                           .arg(kCardOfDayName, texts.Name,
                                position.reversed ? QCoreApplication::translate("CardOfDay", "逆位置")
                                                  : QCoreApplication::translate("CardOfDay", "正位置"),
                                position.meaning);
  return reading;
}

}  // namespace quillory
