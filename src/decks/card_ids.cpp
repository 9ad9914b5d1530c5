/*
 * Maps the program's card numbers 1-78 to the canonical ids of open-format decks and back. The
 * table name comes from whether a card is a major and which block of 14 it falls in, and the key
 * from its major number or its rank. The face stem is the id with dots turned into slashes, and
 * the reverse lookup uses a table built once from every id.
 */
#include "decks/card_ids.h"

#include <QHash>

#include <array>

namespace quillory {

namespace {

// The program's suit order after the majors.
constexpr std::array<const char*, 4> kSuits = {"swords", "wands", "cups", "pentacles"};
// A minor's rank is its offset past the majors modulo 14, and its suit is that offset divided by
// 14. Card 60 has offset 37, suit 2 (cups) and rank 9 (ten).
constexpr std::array<const char*, 14> kRanks = {"ace",   "two",  "three", "four", "five",   "six",   "seven",
                                                "eight", "nine", "ten",   "page", "knight", "queen", "king"};
constexpr int kMajorCount = 22;

// The deck's major number 0-21 of card 1-22: the program keeps the Fool (0) and the World (21) last.
int MajorNumber(int card) {
  // Card 21 gives 0 and card 22 gives 21; cards 1-20 keep their own number.
  if (card <= 20) return card;
  return card == 21 ? 0 : 21;
}

}  // namespace

QString CanonicalTable(int card) {
  if (card < 1 || card > kOpenDeckCardCount) return {};
  if (card <= kMajorCount) return QStringLiteral("major_arcana");
  return QStringLiteral("minor_arcana.") + QLatin1String(kSuits[size_t((card - kMajorCount - 1) / 14)]);
}

QString CanonicalKey(int card) {
  if (card < 1 || card > kOpenDeckCardCount) return {};
  // Major keys are two zero-padded digits: card 21 gives "00".
  if (card <= kMajorCount) return QStringLiteral("%1").arg(MajorNumber(card), 2, 10, QLatin1Char('0'));
  return QLatin1String(kRanks[size_t((card - kMajorCount - 1) % 14)]);
}

QString CanonicalCardId(int card) {
  if (card < 1 || card > kOpenDeckCardCount) return {};
  return CanonicalTable(card) + QLatin1Char('.') + CanonicalKey(card);
}

QString CanonicalFaceStem(int card) {
  if (card < 1 || card > kOpenDeckCardCount) return {};
  QString stem = CanonicalCardId(card);
  stem.replace(QLatin1Char('.'), QLatin1Char('/'));
  return stem;
}

int CardForCanonicalId(const QString& id) {
  // Built once on first use from all 78 ids. An id not in it gives 0.
  static const QHash<QString, int> cards = [] {
    QHash<QString, int> byId;
    for (int card = 1; card <= kOpenDeckCardCount; ++card) byId.insert(CanonicalCardId(card), card);
    return byId;
  }();
  return cards.value(id, 0);
}

}  // namespace quillory
