/*
 * Changes a spread definition for the designer. Decks and programs are kept as strings of
 * two-digit numbers: deck lists are built from named choices or hand-picked cards, and programs
 * are split into codes and joined back. Positions can be added, removed, renumbered and moved.
 * Every change that shifts position numbers goes through Renumber, which maps line ends and the
 * meaning card to the new numbers and packs the lines that remain from slot 0, with zeros after
 * them. SameSpread compares only the fields the file writes, and the undo commands use it to drop
 * changes that change nothing.
 */
#include "designer/design_edits.h"

#include <algorithm>
#include <limits>

#include "datafiles/card_kind.h"
#include "datafiles/field_file.h"
#include "engine/step_runner.h"

namespace quillory {
namespace {

// Both ends are included, so the list is empty when first > last.
QList<int> Range(int first, int last) {
  QList<int> cards;
  for (int c = first; c <= last; ++c) cards.append(c);
  return cards;
}

// Page, knight, queen and king of each of the four suits of fourteen after the majors.
QList<int> CourtCards() {
  QList<int> cards;
  for (int suit = 0; suit < 4; ++suit) {
    // Ranks 10 to 13 are the last four of each suit's fourteen: suit 0, rank 10 gives 22 + 1 + 10
    // = 33, and suit 3, rank 13 gives 22 + 1 + 42 + 13 = 78.
    for (int rank = 10; rank < 14; ++rank) cards.append(kMajorCards + 1 + 14 * suit + rank);
  }
  return cards;
}

// Renumbers every reference to a position: number n becomes map(n), 0 meaning removed.
template <typename Map>
void Renumber(SpreadDef& s, Map map) {
  // The arrays start zeroed, so every slot past the kept lines ends up zero.
  std::array<qint32, kMaxLines> from{};
  std::array<qint32, kMaxLines> to{};
  std::array<qint16, kMaxLines> enabled{};
  int kept = 0;
  for (int k = 0; k < kMaxLines; ++k) {
    // A disabled line is dropped even when it still holds position numbers.
    if (s.LineEnabled[k] != 1) continue;
    const int a = map(s.LineFrom[k]);
    const int b = map(s.LineTo[k]);
    // A line touching a removed position is dropped with it.
    if (a == 0 || b == 0) continue;
    from[kept] = a;
    to[kept] = b;
    enabled[kept] = 1;
    ++kept;
  }
  s.LineFrom = from;
  s.LineTo = to;
  s.LineEnabled = enabled;
  // A meaning card number of 0 means there is none and stays 0. When the meaning card's own
  // position is removed, the map turns it into 0.
  if (s.MeaningCardPosition != 0) s.MeaningCardPosition = static_cast<qint16>(map(s.MeaningCardPosition));
}

}  // namespace

QList<int> DeckCards(const SpreadDef& spread) {
  QList<int> cards;
  // A DeckCount outside 0 to kTarotCards is clamped, so a negative count reads no cards.
  const int count = std::clamp<int>(spread.DeckCount, 0, kTarotCards);
  // The deck list is read in pairs the way the program is.
  const QString pairs = QStringLiteral("00") + spread.DeckList;
  for (int k = 0; k < count; ++k) {
    const int card = StepCode(pairs, k + 1);
    // Numbers outside 1 to kTarotCards are skipped, so the list can be shorter than DeckCount.
    if (card >= 1 && card <= kTarotCards) cards.append(card);
  }
  return cards;
}

QList<int> CardsOfChoice(DeckChoice choice, QList<int> picked) {
  switch (choice) {
    case DeckChoice::All: return Range(1, kTarotCards);
    case DeckChoice::Majors: return Range(1, kMajorCards);
    case DeckChoice::Minors: return Range(kMajorCards + 1, kTarotCards);
    case DeckChoice::Court: return CourtCards();
    case DeckChoice::Runes: return Range(1, kRuneCards);
    case DeckChoice::HandPicked: break;
  }
  // Only HandPicked reaches this point. The cards are sorted and duplicates removed, so {5, 3, 5}
  // gives {3, 5}.
  std::sort(picked.begin(), picked.end());
  picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
  return picked;
}

DeckChoice DeckChoiceOf(const SpreadDef& spread) {
  const QList<int> cards = DeckCards(spread);
  // A rune spread can only be the full rune run or hand-picked; the tarot choices are never tried
  // for it.
  if (IsRune(spread.Kind)) return cards == Range(1, kRuneCards) ? DeckChoice::Runes : DeckChoice::HandPicked;
  // Lists are compared in order, so all 78 cards in a different order count as HandPicked.
  for (DeckChoice choice : {DeckChoice::All, DeckChoice::Majors, DeckChoice::Minors, DeckChoice::Court}) {
    if (cards == CardsOfChoice(choice)) return choice;
  }
  return DeckChoice::HandPicked;
}

void SetDeck(SpreadDef& spread, DeckChoice choice, const QList<int>& picked) {
  const QList<int> cards = CardsOfChoice(choice, picked);
  QString list;
  // Each card is written as two digits, so card 7 becomes "07".
  for (int card : cards) list += QStringLiteral("%1").arg(card, 2, 10, QLatin1Char('0'));
  spread.DeckList = list;
  spread.DeckCount = static_cast<qint16>(cards.size());
  // A hand-picked deck keeps the kind it was picked from.
  if (choice == DeckChoice::Runes) spread.Kind = Stored(CardKind::Rune);
  if (choice != DeckChoice::Runes && choice != DeckChoice::HandPicked) spread.Kind = Stored(CardKind::Tarot);
}

SpreadDef NewSpread(QSize table) {
  SpreadDef spread;
  // This fills DeckList and DeckCount with 1 to 78 and sets Kind to tarot.
  SetDeck(spread, DeckChoice::All);
  spread.DesignWidth = table.width();
  spread.DesignHeight = table.height();
  spread.LineWidth = 2;
  spread.MessageAtStart = 1;
  // The boxes and the panel start where a first layout leaves them free: the panel and the key card
  // on the right, the significator and the meaning card on the left.
  const int w = table.width();
  const int h = table.height();
  // On a 1024x768 table the panel is placed at (604, 256) and the key card box at (804, 608).
  // std::max keeps them at 0 or more on a very small table.
  spread.MeaningPanelX = std::max(0, w - 420);
  spread.MeaningPanelY = std::max(0, h / 3);
  spread.KeyCardBoxX = std::max(0, w - 220);
  spread.KeyCardBoxY = std::max(0, h - 160);
  spread.SignificatorBoxX = 80;
  spread.SignificatorBoxY = std::max(0, h / 4);
  spread.MeaningCardBoxX = 80;
  spread.MeaningCardBoxY = std::max(0, h - 160);
  return spread;
}

int AddPosition(SpreadDef& spread, QPoint point) {
  if (spread.PositionCount >= kMaxPositions) return 0;
  // The new position counts as labelled only when every existing one already is. With 3 positions
  // and LabelCount 3, LabelCount becomes 4; with LabelCount 2 it stays 2.
  const bool allLabelled = spread.LabelCount >= spread.PositionCount;
  // Position numbers start at 1, so Positions[0] is not used here.
  const int i = ++spread.PositionCount;
  SpreadPosition& p = spread.Positions[i];
  // The slot is cleared of anything an earlier removal or a loaded file left in it.
  p = SpreadPosition{};
  p.CardX = point.x();
  p.CardY = point.y();
  p.LabelText = QStringLiteral("位置") + QString::number(i);
  p.LabelX = point.x();
  p.LabelY = point.y() - kLabelOffset;
  p.NameX = point.x();
  p.NameY = point.y() + kLabelOffset;
  if (allLabelled) spread.LabelCount = static_cast<qint16>(i);
  return i;
}

void RemovePosition(SpreadDef& spread, int i) {
  const int count = spread.PositionCount;
  if (i < 1 || i > count) return;
  for (int j = i; j < count; ++j) spread.Positions[j] = spread.Positions[j + 1];
  // The freed last slot is zeroed, so nothing remains past PositionCount.
  spread.Positions[count] = SpreadPosition{};
  spread.PositionCount = static_cast<qint16>(count - 1);
  if (spread.LabelCount >= i) --spread.LabelCount;
  // Removing 3 of 5 maps 3 to 0, so lines to it are dropped; 4 and 5 become 3 and 4, and 1 and 2
  // stay.
  Renumber(spread, [i](int n) { return n == i ? 0 : (n > i ? n - 1 : n); });
}

void MovePositionNumber(SpreadDef& spread, int from, int to) {
  const int count = spread.PositionCount;
  if (from < 1 || from > count || to < 1 || to > count || from == to) return;
  // The moving position is copied before the shift writes over its slot.
  const SpreadPosition moved = spread.Positions[from];
  if (from < to) {
    for (int j = from; j < to; ++j) spread.Positions[j] = spread.Positions[j + 1];
  } else {
    for (int j = from; j > to; --j) spread.Positions[j] = spread.Positions[j - 1];
  }
  spread.Positions[to] = moved;
  // Moving 2 to 5 maps 2 to 5 and 3, 4, 5 to 2, 3, 4. Moving 5 to 2 maps 5 to 2 and 2, 3, 4 to 3,
  // 4, 5.
  Renumber(spread, [from, to](int n) {
    if (n == from) return to;
    if (from < to && n > from && n <= to) return n - 1;
    if (to < from && n >= to && n < from) return n + 1;
    return n;
  });
}

qint32 Shifted(qint32 value, int by) {
  // The sum is widened to 64 bits before clamping, so INT32_MAX + 10 gives INT32_MAX instead of
  // wrapping.
  const qint64 moved = static_cast<qint64>(value) + by;
  return static_cast<qint32>(
      std::clamp<qint64>(moved, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

void MovePosition(SpreadDef& spread, int i, QPoint delta) {
  if (i < 1 || i > kMaxPositions) return;
  SpreadPosition& p = spread.Positions[i];
  for (qint32* x : {&p.CardX, &p.LabelX, &p.NameX}) *x = Shifted(*x, delta.x());
  for (qint32* y : {&p.CardY, &p.LabelY, &p.NameY}) *y = Shifted(*y, delta.y());
}

int LineBetween(const SpreadDef& spread, int a, int b) {
  for (int k = 0; k < kMaxLines; ++k) {
    if (spread.LineEnabled[k] != 1) continue;
    // A line counts whichever way round its ends were stored.
    if ((spread.LineFrom[k] == a && spread.LineTo[k] == b) || (spread.LineFrom[k] == b && spread.LineTo[k] == a)) {
      return k;
    }
  }
  return -1;
}

bool ToggleLine(SpreadDef& spread, int a, int b) {
  if (a == b || a < 1 || b < 1 || a > spread.PositionCount || b > spread.PositionCount) return false;
  const int k = LineBetween(spread, a, b);
  if (k >= 0) {
    // Disabling the line and then packing with the identity map closes the gap, so later lines
    // move down one slot.
    spread.LineEnabled[k] = 0;
    Renumber(spread, [](int n) { return n; });
    return true;
  }
  // Packing first puts every enabled line before the first free slot. Lines in slots 0 and 2
  // become 0 and 1, and the new line goes into slot 2.
  Renumber(spread, [](int n) { return n; });
  for (int free = 0; free < kMaxLines; ++free) {
    if (spread.LineEnabled[free] == 1) continue;
    spread.LineFrom[free] = a;
    spread.LineTo[free] = b;
    spread.LineEnabled[free] = 1;
    return true;
  }
  return false;
}

QList<int> ProgramCodes(const SpreadDef& spread) {
  QList<int> codes;
  const QString steps = QStringLiteral("00") + spread.Program;
  // This reads StepCount codes, numbered from 1.
  for (int e = 1; e <= spread.StepCount; ++e) codes.append(StepCode(steps, e));
  return codes;
}

void SetProgram(SpreadDef& spread, const QList<int>& codes) {
  QString program;
  // Each code is clamped to 0 to 99 so it fits in two digits: 123 is written "99" and -4 is
  // written "00".
  for (int code : codes) program += QStringLiteral("%1").arg(std::clamp(code, 0, 99), 2, 10, QLatin1Char('0'));
  spread.Program = program;
  spread.StepCount = static_cast<qint16>(codes.size());
}

// Only the fields the file writes are compared, so differences outside the file do not count.
bool SameSpread(const SpreadDef& a, const SpreadDef& b) { return SpreadFileFields(a) == SpreadFileFields(b); }

}  // namespace quillory
