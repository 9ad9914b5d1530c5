#pragma once

#include <QtGlobal>

#include <optional>
#include <vector>

namespace quillory {

// A card the user drew from their own deck: its number (1-78, or 1-25 for runes) and 0 upright,
// 1 reversed.
struct EnteredCard {
  qint16 card = 0;
  qint16 orientation = 0;
  friend bool operator==(const EnteredCard&, const EnteredCard&) = default;
};

// The cards of a reading entered from a real deck. While active the spread's program lays these
// out instead of shuffling, cutting and drawing; the run that used them clears it as it ends.
struct RealDeckReading {
  bool active = false;
  std::optional<EnteredCard> significator;  // for a program that has the significator chosen
  std::vector<EnteredCard> positions;       // position 1 first
  std::optional<EnteredCard> keyCard;       // for a program that shows the key card
  bool faceUp = false;                      // laid face up and opened at the first opening step
};

}  // namespace quillory
