#pragma once

#include <QCoro/QCoroTask>

namespace quillory {

class AppContext;
class TableScene;

inline constexpr int kDeckRowStep = 9;  // pixels between two cards of the deck row
inline constexpr int kRaiseStep = 10;   // pixels a card taken from the row stands above it

// Where the deck row lies: box k (deck position k) has its left edge at anchor − 9·(n + 1 − k)
// for a deck of n cards, and its top at top.
struct DeckRowPlace {
  int anchor = 0;
  int top = 0;
  int leftOf(int k, int n) const { return anchor - kDeckRowStep * (n + 1 - k); }
};

// The row of the current deck centred on the table (the table centre is recomputed first).
DeckRowPlace DeckRowPlaceOnTable(AppContext& context, TableScene& table);

// Clears the table and deals the deck face down as a row across its middle, deck position 1
// leftmost and on top, then reveals it from the right end with effect sound 1 per card. A stop
// leaves the cards not yet revealed hidden.
QCoro::Task<> ShowDeckRow(AppContext& context, TableScene& table);

// A card taken from the row stands 10 pixels above the row's top; lowering puts it back in the
// row. Raising a raised card leaves it where it is.
void RaiseCard(TableScene& table, int k, int rowTop);
void LowerCard(TableScene& table, int k, int rowTop);
bool IsInRow(const TableScene& table, int k, int rowTop);
bool IsRaised(const TableScene& table, int k, int rowTop);

}  // namespace quillory
