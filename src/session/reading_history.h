#pragma once

#include <QString>

#include <array>
#include <vector>

namespace quillory {

inline constexpr int kHistorySlots = 11;

// A card of a finished reading as it lay: which card, how its place reads it, which way up it
// lay and whether its place is sideways.
struct ResultCard {
  qint16 CardNo = 0;
  qint16 ReadingMode = 0;
  qint16 Orientation = 0;
  qint16 Placement = 0;
};

struct ResultPosition {
  QString Label;
  qint16 Excluded = 0;
  ResultCard Card;
};

// One finished reading, self-contained: card names and meanings are looked up when it is shown.
struct ReadingResult {
  QString DateText;
  QString SpreadName;
  qint16 CardsInUse = 0;
  qint16 PositionCount = 0;
  qint16 MeaningCardUsed = 0;
  std::vector<ResultPosition> Positions;  // 0-based: position 1 is Positions[0]
  ResultCard MeaningCard;
  qint16 CommonMeaning = 0;
  qint16 CardKind = 0;
  qint16 UprightCount = 0;
  qint16 ReversedCount = 0;
  ResultCard Significator;
  qint16 SignificatorUsed = 0;
  ResultCard KeyCard;
  qint16 KeyCardUsed = 0;
};

// The current reading and the ten before it, as record texts; HistoryIndex is the newest slot.
// The reading shown last and its text go with them.
struct ReadingHistory {
  std::array<QString, kHistorySlots> Entries;
  int HistoryIndex = 0;
  ReadingResult DisplayedResult;
  QString ResultText;
  qint16 UprightCount = 0;
  qint16 ReversedCount = 0;
};

// The slot written to log file n: log 0 holds the newest reading, logs 1..10 the others from the
// oldest on, so reading log n back into slot n with HistoryIndex 0 continues the ring.
inline int HistorySlotForLog(int logNumber, int historyIndex) {
  return ((historyIndex + logNumber) % kHistorySlots + kHistorySlots) % kHistorySlots;
}

}  // namespace quillory
