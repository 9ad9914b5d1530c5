/*
 * Keeps a spread's entries, its deck's cards and the cards entered so far. offered() filters the
 * deck against what was entered, and take() and takeBack() push and pop at the end. reading()
 * pairs each entered card with the entry at the same index, by that entry's role.
 */
#include "realdeck/real_deck_entry.h"

#include <algorithm>

#include "datafiles/spread_file.h"

namespace quillory {

RealDeckEntryList::RealDeckEntryList(const SpreadDef& spread)
    : entries_(RealDeckEntries(spread)), deck_(CardsOfDeck(spread)), kind_(spread.Kind) {}

std::vector<int> RealDeckEntryList::offered() const {
  std::vector<int> cards;
  for (const int card : deck_) {
    const bool taken = std::any_of(entered_.begin(), entered_.end(), [card](EnteredCard e) { return e.card == card; });
    if (!taken) cards.push_back(card);
  }
  return cards;
}

bool RealDeckEntryList::take(EnteredCard card) {
  if (complete()) return false;
  const std::vector<int> cards = offered();
  if (std::find(cards.begin(), cards.end(), card.card) == cards.end()) return false;
  // Any orientation other than 0 or 1 is stored as 0 (upright), and so is a 1 on a card whose
  // orientation does not matter for this kind.
  if (card.orientation != 0 && (card.orientation != 1 || !OrientationMatters(kind_, card.card))) card.orientation = 0;
  entered_.push_back(card);
  return true;
}

bool RealDeckEntryList::takeBack() {
  if (entered_.empty()) return false;
  entered_.pop_back();
  return true;
}

RealDeckReading RealDeckEntryList::reading(bool faceUp) const {
  RealDeckReading reading;
  reading.active = true;
  reading.faceUp = faceUp;
  // Stops at the shorter list, so a partial entry fills only the roles reached so far.
  for (size_t i = 0; i < entered_.size() && i < entries_.size(); ++i) {
    switch (entries_[i].role) {
      case EntryRole::Significator: reading.significator = entered_[i]; break;
      case EntryRole::Position: reading.positions.push_back(entered_[i]); break;
      case EntryRole::KeyCard: reading.keyCard = entered_[i]; break;
    }
  }
  return reading;
}

}  // namespace quillory
