#pragma once

#include "session/reading_history.h"

namespace quillory {

class AppContext;
struct CardMeaning;

// How a card of a finished reading is read: its place may fix the reading, otherwise the way it
// lay decides; a reading with the common meaning reads every card by that.
enum class CardReading { Upright, Reversed, Common, None };
CardReading EffectiveReading(const ReadingResult& result, const ResultCard& card);

// Upright and reversed cards of a reading. The result text counts the positions that are read; the
// exported page counts every position of the spread, excluded ones too.
struct ReadingCounts {
  int upright = 0;
  int reversed = 0;
};
enum class ExcludedPositions { LeftOut, Counted };
ReadingCounts CountReadings(const ReadingResult& result, ExcludedPositions excluded);

// The texts of card 1-78 (kind 0) or 1-25 (kind 1) as they are now; empty texts for anything else.
const CardMeaning& ResultCardTexts(const AppContext& context, int kind, int card);

}  // namespace quillory
