#pragma once

#include <QDate>
#include <QString>

#include <optional>

#include "journal/journal_reading.h"
#include "platform/file_report.h"
#include "session/real_deck.h"

namespace quillory {

class JournalStore;
class RandomGenerator;
struct CardMeaning;
struct CardMeanings;

// The name the card of the day is kept under in the journal, as a spread's would be.
inline const QString kCardOfDayName = QStringLiteral("今日の一枚");

// The tag of a card of the day entered from the user's own deck.
inline const QString kRealDeckTag = QStringLiteral("実物のカード");

// The card of the day kept for a day (the first, where an older version kept more); nothing in
// found when none was.
FileReport CardOfDayOn(JournalStore& store, QDate day, std::optional<JournalReading>& found);

// A card of the kind (0 tarot, 1 rune) drawn by the program, reversed by chance where a card can be.
EnteredCard DrawCardOfDay(RandomGenerator& random, int kind);

// What a card says read upright or reversed, with its common meaning after.
QString CardOfDayMeaning(const CardMeaning& texts, bool reversed);

// The card as the journal keeps it: one place named "今日の一枚", with its name and meaning as they
// read today, tagged when it came from the user's own deck.
JournalReading CardOfDayReading(const CardMeanings& cards, int kind, EnteredCard card, bool fromRealDeck,
                                const QDateTime& when, int imageSet);

}  // namespace quillory
