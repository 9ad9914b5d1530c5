/*
 * Keeps the working deck and slot arrays in step with the spread's DeckList, a string of two-digit
 * card numbers in which entry k takes characters 2(k-1) and 2(k-1)+1. Reset and initialisation put
 * every card back in number order and upright. Removal and return edit DeckList and DeckCount
 * together. ImageOrientationOf turns a slot's reading mode, placement and orientation into one
 * picture letter.
 */
#include "session/deck_state.h"

#include <QCoreApplication>

#include <algorithm>

#include "datafiles/card_kind.h"
#include "datafiles/field_numbers.h"
#include "datafiles/spread_file.h"
#include "session/app_state.h"
#include "session/run_control.h"

namespace quillory {
namespace {

// Entry k (1-based) of a list of two-digit card numbers, as written.
QStringView Entry(const QString& list, int k) {
  // For example k = 3 reads characters 4 and 5; k = 0, or any k past the end, gives an empty view,
  // and a lone last character gives a one-character entry.
  const qsizetype at = 2 * static_cast<qsizetype>(k - 1);
  if (at < 0 || at >= list.size()) return {};
  return QStringView(list).mid(at, 2);
}

// Whether an entry reads as a whole number: blanks around at most, digits within.
bool ReadsAsNumber(QStringView entry) {
  const QStringView digits = entry.trimmed();
  if (digits.isEmpty()) return false;
  for (QChar c : digits) {
    if (!c.isDigit()) return false;
  }
  return true;
}

int EntryValue(QStringView entry) { return static_cast<int>(LeadingNumber(entry)); }

}  // namespace

// Slots 79 and 80 are emptied together with their positions' reading mode and placement; slot 81
// is left as it is.
void ResetDeckState(DeckState& deck, SpreadDef& spread) {
  for (int i = 1; i <= 78; ++i) {
    deck.DeckOrder[i] = static_cast<qint16>(i);
    deck.SlotCard[i] = static_cast<qint16>(i);
    deck.DeckOrientation[i] = 0;
    deck.SlotOrientation[i] = 0;
    deck.SlotOpened[i] = 0;
  }
  for (int slot : {kMeaningCardSlot, kSignificatorSlot}) {
    deck.SlotCard[slot] = 0;
    deck.SlotOrientation[slot] = 0;
    spread.Positions[slot].ReadingMode = 0;
    spread.Positions[slot].Placement = 0;
  }
}

void InitialiseCardOrder(const AppState& state, const RunControl& run, DeckState& deck, SpreadDef& spread) {
  for (int i = 1; i <= 78; ++i) {
    // A stop leaves the arrays only partly reset and DeckList as it was.
    if (run.StopRequested) return;
    deck.DeckOrder[i] = static_cast<qint16>(i);
    deck.DeckOrientation[i] = 0;
    deck.SlotCard[i] = static_cast<qint16>(i);
    deck.SlotOrientation[i] = 0;
  }
  if (!state.MeaningCardInUse) {
    spread.DeckList = spread.InitialDeckList;
    return;
  }
  QString list = spread.InitialDeckList;
  // Read after the loop, which touches only slots 1..78, so slot 79 still holds the meaning card;
  // an empty slot gives 0.
  const int meaningCard = deck.SlotCard[kMeaningCardSlot];
  // After a deletion the walk still moves on by one entry, so the entry that slid into the
  // deleted place is never looked at: a card listed twice in a row loses only its first entry.
  for (int k = 1; k <= spread.DeckCount + 1; ++k) {
    const QStringView entry = Entry(list, k);
    // Entries past the end and entries that are no number count as 0, so they are removed only
    // when slot 79 is empty.
    const int value = ReadsAsNumber(entry) ? EntryValue(entry) : 0;
    if (value == meaningCard) list.remove(2 * (k - 1), 2);
  }
  spread.DeckList = list;
}

int RemoveFromDeckList(SpreadDef& spread, int card, bool requireSingle) {
  QString kept;
  int found = 0;
  int matches = 0;
  int value = 0;
  for (int k = 1; k <= spread.DeckCount; ++k) {
    const QStringView entry = Entry(spread.DeckList, k);
    // An entry that is no number keeps the value of the one before it.
    if (ReadsAsNumber(entry)) value = EntryValue(entry);
    // An empty entry past the end also keeps the value before it: list "05" with DeckCount 2 and
    // card 5 counts two matches. Without requireSingle, "030503" with DeckCount 3 and card 3
    // leaves "05", returns 3 and sets DeckCount to 2.
    if (value != card) {
      kept += entry;
    } else {
      found = k;
      ++matches;
    }
  }
  // With 0 or several matches the list stays as it was, yet the last match is still returned, so a
  // nonzero result alone does not show that the card was taken out.
  if (requireSingle && matches != 1) return found;
  spread.DeckList = kept;
  spread.DeckCount = static_cast<qint16>(spread.DeckCount - 1);
  return found;
}

void ReturnToDeckList(const DeckState& deck, SpreadDef& spread, int slot) {
  if (slot != kMeaningCardSlot && slot != kSignificatorSlot) return;
  // Two digits, zero-padded: card 7 appends "07".
  spread.DeckList += QStringLiteral("%1").arg(deck.SlotCard[slot], 2, 10, QLatin1Char('0'));
  spread.DeckCount = static_cast<qint16>(spread.DeckCount + 1);
}

qint16 FlipOrientation(qint16 orientation) {
  if (orientation == 0) return 1;
  if (orientation == 1) return 0;
  return orientation;
}

std::optional<QChar> ImageOrientationOf(const DeckState& deck, const SpreadDef& spread, int slot) {
  if (slot < 1 || slot > kSlotCount) return std::nullopt;
  const SpreadPosition& position = spread.Positions[slot];
  if (position.Placement != 0 && position.Placement != 1) return std::nullopt;
  bool reversed = false;
  // Mode 1 forces upright and mode 2 reversed, whatever the slot holds; mode 0 follows
  // SlotOrientation. For example placement 1, mode 0 and orientation 1 give 'R'.
  switch (position.ReadingMode) {
    case 1: reversed = false; break;
    case 2: reversed = true; break;
    case 0:
      if (deck.SlotOrientation[slot] != 0 && deck.SlotOrientation[slot] != 1) return std::nullopt;
      reversed = deck.SlotOrientation[slot] == 1;
      break;
    default: return std::nullopt;
  }
  if (position.Placement == 0) return reversed ? QChar('N') : QChar('P');
  return reversed ? QChar('R') : QChar('L');
}

int WorkingDeckSize(const SpreadDef& spread) { return std::clamp<int>(spread.DeckCount, 0, 78); }

QString DeckCountText(const SpreadDef& spread) {
  return QCoreApplication::translate("DeckState", "使用カード枚数  %1 / %2")
      .arg(spread.DeckCount)
      .arg(IsRune(spread.Kind) ? 25 : 78);
}

}  // namespace quillory
