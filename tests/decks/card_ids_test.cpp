/*
 * Checks the mapping from the program's card numbers to canonical card ids, face stems, table
 * names and keys, and the reverse lookup from an id to its number. A parameterised suite pins the
 * values for chosen cards, including the major arcana numbering and the boundaries between suits.
 * Further tests check that every card in the deck gets a distinct id that reads back, and that
 * numbers outside the deck and malformed ids give empty text or 0.
 */
#include "decks/card_ids.h"

#include <gtest/gtest.h>

#include <QSet>

namespace quillory {
namespace {

// One expected row: the card number and the four texts it must produce; the id must also map back
// to the card.
struct CardIdCase {
  int card;
  const char* id;
  const char* stem;
  const char* table;
  const char* key;
};

class CardIdTest : public ::testing::TestWithParam<CardIdCase> {};

// All four texts come from one number, and the id must read back to that same number.
TEST_P(CardIdTest, NamesTheCardAndReadsBack) {
  const CardIdCase& c = GetParam();
  EXPECT_EQ(CanonicalCardId(c.card), QString::fromLatin1(c.id));
  EXPECT_EQ(CanonicalFaceStem(c.card), QString::fromLatin1(c.stem));
  EXPECT_EQ(CanonicalTable(c.card), QString::fromLatin1(c.table));
  EXPECT_EQ(CanonicalKey(c.card), QString::fromLatin1(c.key));
  EXPECT_EQ(CardForCanonicalId(QString::fromLatin1(c.id)), c.card);
}

// The cases give each suit 14 numbers from 23 on: swords 23–36, wands from 37, cups from 51 (52 is
// its two), and pentacles ending at 78.
INSTANTIATE_TEST_SUITE_P(
    Cards, CardIdTest,
    ::testing::Values(
        CardIdCase{1, "major_arcana.01", "major_arcana/01", "major_arcana", "01"},
        // Strength and Justice as the program's texts number them.
        CardIdCase{8, "major_arcana.08", "major_arcana/08", "major_arcana", "08"},
        CardIdCase{11, "major_arcana.11", "major_arcana/11", "major_arcana", "11"},
        CardIdCase{20, "major_arcana.20", "major_arcana/20", "major_arcana", "20"},
        // The program keeps the Fool and the World after Judgement.
        CardIdCase{21, "major_arcana.00", "major_arcana/00", "major_arcana", "00"},
        CardIdCase{22, "major_arcana.21", "major_arcana/21", "major_arcana", "21"},
        CardIdCase{23, "minor_arcana.swords.ace", "minor_arcana/swords/ace", "minor_arcana.swords", "ace"},
        CardIdCase{36, "minor_arcana.swords.king", "minor_arcana/swords/king", "minor_arcana.swords", "king"},
        CardIdCase{37, "minor_arcana.wands.ace", "minor_arcana/wands/ace", "minor_arcana.wands", "ace"},
        CardIdCase{47, "minor_arcana.wands.page", "minor_arcana/wands/page", "minor_arcana.wands", "page"},
        CardIdCase{52, "minor_arcana.cups.two", "minor_arcana/cups/two", "minor_arcana.cups", "two"},
        CardIdCase{63, "minor_arcana.cups.queen", "minor_arcana/cups/queen", "minor_arcana.cups", "queen"},
        CardIdCase{74, "minor_arcana.pentacles.ten", "minor_arcana/pentacles/ten", "minor_arcana.pentacles", "ten"},
        CardIdCase{78, "minor_arcana.pentacles.king", "minor_arcana/pentacles/king", "minor_arcana.pentacles",
                   "king"}));

// The set's size equals the card count only if no two cards share an id, since equal ids would
// merge in the set.
TEST(CardIds, EveryCardHasItsOwnIdAndReadsBack) {
  QSet<QString> ids;
  for (int card = 1; card <= kOpenDeckCardCount; ++card) {
    const QString id = CanonicalCardId(card);
    EXPECT_EQ(CardForCanonicalId(id), card) << id.toStdString();
    ids.insert(id);
  }
  EXPECT_EQ(ids.size(), kOpenDeckCardCount);
}

TEST(CardIds, OtherNumbersAndTextsAreNoCard) {
  // Zero, negative numbers and numbers past the deck give an empty id and an empty stem.
  for (const int card : {0, -1, 79, 1000}) {
    EXPECT_TRUE(CanonicalCardId(card).isEmpty()) << card;
    EXPECT_TRUE(CanonicalFaceStem(card).isEmpty()) << card;
  }
  // Each id is wrong in one way (out of range, a single digit, the stem's slash, an unknown rank
  // or suit, another letter case, a trailing space), and each must give 0.
  for (const char* id : {"", "major_arcana.22", "major_arcana.8", "major_arcana/08", "minor_arcana.wands.eleven",
                         "minor_arcana.coins.ace", "Major_Arcana.00", "major_arcana.00 "})
    EXPECT_EQ(CardForCanonicalId(QString::fromLatin1(id)), 0) << id;
}

}  // namespace
}  // namespace quillory
