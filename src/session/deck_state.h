#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace quillory {

struct AppState;
struct RunControl;
struct SpreadDef;

inline constexpr int kMeaningCardSlot = 79;
inline constexpr int kSignificatorSlot = 80;
inline constexpr int kKeyCardSlot = 81;
inline constexpr int kSlotCount = 81;

// The cards of the current spread: the working deck, and the card lying in each slot. The deck's
// membership (DeckList, DeckCount, InitialDeckList) is held with the spread it came from.
struct DeckState {
  std::array<qint16, 79> DeckOrder{};                    // 1..78: CardNo at each deck position
  std::array<qint16, 79> DeckOrientation{};              // 1..78: 0 upright, 1 reversed
  std::array<qint16, kSlotCount + 1> SlotCard{};         // 1..81
  std::array<qint16, kSlotCount + 1> SlotOrientation{};  // 1..81
  std::array<qint16, 79> SlotSource{};                   // 1..78: deck position the card was drawn from, 0 none
  std::array<qint16, 79> SlotOpened{};                   // 1..78: 1 face up
  qint16 OpenedCount = 0;
};

// Every card back in its own place, upright and face down; the meaning card and significator
// slots empty.
void ResetDeckState(DeckState& deck, SpreadDef& spread);

// Action 22: the working deck back in CardNo order, all upright, and DeckList as the spread began
// it, less the meaning card while one is in use. DeckCount stays as it is.
void InitialiseCardOrder(const AppState& state, const RunControl& run, DeckState& deck, SpreadDef& spread);

// Takes the card's entries out of DeckList and returns the (last) entry it was found at, 0 when
// it was not. With requireSingle the list changes only when exactly one entry matched; without it
// DeckCount drops by one even when none did.
int RemoveFromDeckList(SpreadDef& spread, int card, bool requireSingle);

// Appends the card of slot 79 or 80 to DeckList.
void ReturnToDeckList(const DeckState& deck, SpreadDef& spread, int slot);

// 0 and 1 swap; any other value stays.
qint16 FlipOrientation(qint16 orientation);

// Which of a card's four pictures a slot shows: 'P', 'N', 'L' or 'R'; nothing when the slot's
// reading mode, placement or orientation holds a value outside the table.
std::optional<QChar> ImageOrientationOf(const DeckState& deck, const SpreadDef& spread, int slot);

// DeckCount within the 78 places of the working deck: how many deck positions the operations use.
int WorkingDeckSize(const SpreadDef& spread);

// "使用カード枚数  " DeckCount " / " 78 or 25.
QString DeckCountText(const SpreadDef& spread);

}  // namespace quillory
