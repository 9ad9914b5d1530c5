#pragma once

#include <QString>

#include <array>

#include "datafiles/result_record.h"

namespace quillory {

inline constexpr int kHistorySlots = 11;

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
