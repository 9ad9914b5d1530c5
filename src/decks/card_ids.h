#pragma once

#include <QString>
#include <QStringList>

namespace quillory {

// The program numbers the 78 tarot cards 1-78: the majors 1-22 (the Magician 1 … Judgement 20, the
// Fool 21, the World 22), then 14 cards each of swords (23-36), wands (37-50), cups (51-64) and
// pentacles (65-78), ranked ace, two … ten, page, knight, queen, king. Open-format decks name the
// same cards by canonical id ("major_arcana.00", "minor_arcana.cups.queen").

inline constexpr int kOpenDeckCardCount = 78;

// The canonical id of card 1-78; empty for any other number.
QString CanonicalCardId(int card);

// The card number of a canonical id, 0 when the text is not one.
int CardForCanonicalId(const QString& id);

// The face's path below a picture folder, without extension: "major_arcana/00",
// "minor_arcana/wands/ace".
QString CanonicalFaceStem(int card);

// "major_arcana" or "minor_arcana.<suit>" (the names table a card's name sits in) and the key in it
// ("00", "ace").
QString CanonicalTable(int card);
QString CanonicalKey(int card);

}  // namespace quillory
