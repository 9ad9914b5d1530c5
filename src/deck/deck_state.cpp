/*
 * Resets the deck and slot arrays to a fresh order and works out which way a slot's card picture
 * should be turned. ImageOrientationOf combines the slot's placement with its reading mode, uses
 * the card's own orientation only in mode 0, and yields one of P, N, L or R.
 */
#include "deck/deck_state.h"

#include "datafiles/spread_file.h"

namespace quillory {

void ResetDeckState(DeckState& deck, SpreadDef& spread) {
  for (int i = 1; i <= 78; ++i) {
    deck.DeckOrder[i] = static_cast<qint16>(i);
    deck.SlotCard[i] = static_cast<qint16>(i);
    deck.DeckOrientation[i] = 0;
    deck.SlotOrientation[i] = 0;
    deck.SlotOpened[i] = 0;
  }
  // Slots 1..78 hold their own card, while these two slots get card 0 with reading mode and
  // placement 0.
  for (int slot : {kMeaningCardSlot, kSignificatorSlot}) {
    deck.SlotCard[slot] = 0;
    deck.SlotOrientation[slot] = 0;
    spread.Positions[slot].ReadingMode = 0;
    spread.Positions[slot].Placement = 0;
  }
}

std::optional<QChar> ImageOrientationOf(const DeckState& deck, const SpreadDef& spread, int slot) {
  if (slot < 1 || slot > kSlotCount) return std::nullopt;
  const SpreadPosition& position = spread.Positions[slot];
  // Any placement, reading mode or orientation outside the known values gives no orientation at
  // all.
  if (position.Placement != 0 && position.Placement != 1) return std::nullopt;
  bool reversed = false;
  switch (position.ReadingMode) {
    case 1:
      reversed = false;
      break;
    case 2:
      reversed = true;
      break;
    case 0:
      if (deck.SlotOrientation[slot] != 0 && deck.SlotOrientation[slot] != 1) return std::nullopt;
      reversed = deck.SlotOrientation[slot] == 1;
      break;
    default:
      return std::nullopt;
  }
  // Upright placement gives P or N, and sideways placement gives L or R, with the second letter of
  // each pair used when the card is reversed.
  if (position.Placement == 0) return reversed ? QChar('N') : QChar('P');
  return reversed ? QChar('R') : QChar('L');
}

}  // namespace quillory
