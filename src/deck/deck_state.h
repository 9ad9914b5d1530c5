#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace quillory {

struct SpreadDef;

inline constexpr int kMeaningCardSlot = 79;
inline constexpr int kSignificatorSlot = 80;
inline constexpr int kKeyCardSlot = 81;
inline constexpr int kSlotCount = 81;

// The cards of the current spread: the working deck, and the card lying in each slot.
struct DeckState {
  std::array<qint16, 79> DeckOrder{};        // 1..78: CardNo at each deck position
  std::array<qint16, 79> DeckOrientation{};  // 1..78: 0 upright, 1 reversed
  std::array<qint16, kSlotCount + 1> SlotCard{};         // 1..81
  std::array<qint16, kSlotCount + 1> SlotOrientation{};  // 1..81
  std::array<qint16, 79> SlotSource{};  // 1..78: deck position the card was drawn from, 0 none
  std::array<qint16, 79> SlotOpened{};  // 1..78: 1 face up
  qint16 OpenedCount = 0;
};

// Every card back in its own place, upright and face down; the meaning card and significator
// slots empty.
void ResetDeckState(DeckState& deck, SpreadDef& spread);

// Which of a card's four pictures a slot shows: 'P', 'N', 'L' or 'R'; nothing when the slot's
// reading mode, placement or orientation holds a value outside the table.
std::optional<QChar> ImageOrientationOf(const DeckState& deck, const SpreadDef& spread, int slot);

}  // namespace quillory
