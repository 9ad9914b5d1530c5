#pragma once

#include <vector>

#include "engine/real_deck_run.h"
#include "session/real_deck.h"

namespace quillory {

struct SpreadDef;

// The cards entered so far for a spread, one per entry in order: a card taken leaves the cards
// still to offer, and the last one taken can be given back.
class RealDeckEntryList {
 public:
  explicit RealDeckEntryList(const SpreadDef& spread);

  const std::vector<RealDeckEntry>& entries() const { return entries_; }
  const std::vector<EnteredCard>& entered() const { return entered_; }
  int kind() const { return kind_; }
  // The cards of the spread's deck not yet taken, in deck order.
  std::vector<int> offered() const;
  // The entry the next card goes to; entries().size() when every entry has its card.
  int current() const { return static_cast<int>(entered_.size()); }
  bool complete() const { return entered_.size() == entries_.size(); }

  // The card goes to the current entry; false when every entry has one or the card is not offered.
  // A rune that reads the same either way is taken upright.
  bool take(EnteredCard card);
  // Gives back the card taken last; false when none was.
  bool takeBack();

  // The reading to run: positions, the significator and key card where the spread asks for them.
  RealDeckReading reading(bool faceUp) const;

 private:
  std::vector<RealDeckEntry> entries_;
  std::vector<int> deck_;
  std::vector<EnteredCard> entered_;
  int kind_ = 0;
};

}  // namespace quillory
