#include "results/reading_rules.h"

#include <algorithm>

#include "datafiles/card_kind.h"
#include "session/app_context.h"

namespace quillory {
namespace {

bool ReadsUpright(const ResultCard& c) { return c.ReadingMode == 1 || (c.ReadingMode == 0 && c.Orientation == 0); }
bool ReadsReversed(const ResultCard& c) { return c.ReadingMode == 2 || (c.ReadingMode == 0 && c.Orientation == 1); }

}  // namespace

CardReading EffectiveReading(const ReadingResult& result, const ResultCard& card) {
  if (result.CommonMeaning == 1) return CardReading::Common;
  if (ReadsUpright(card)) return CardReading::Upright;
  if (ReadsReversed(card)) return CardReading::Reversed;
  return CardReading::None;
}

ReadingCounts CountReadings(const ReadingResult& result, ExcludedPositions excluded) {
  ReadingCounts counts;
  // Positions 1..PositionCount when excluded ones count: a record may hold more places than its spread.
  const size_t last = excluded == ExcludedPositions::Counted
                          ? std::min(result.Positions.size(), size_t(std::max<int>(result.PositionCount, 0)))
                          : result.Positions.size();
  for (size_t k = 0; k < last; ++k) {
    const ResultPosition& p = result.Positions[k];
    if (p.Excluded != 0 && excluded == ExcludedPositions::LeftOut) continue;
    if (ReadsUpright(p.Card)) ++counts.upright;
    if (ReadsReversed(p.Card)) ++counts.reversed;
  }
  return counts;
}

const CardMeaning& ResultCardTexts(const AppContext& context, int kind, int card) {
  static const CardMeaning kNone;
  if (IsRune(kind)) return card >= 1 && card <= kRuneCards ? context.cards.Rune[card] : kNone;
  if (IsTarot(kind)) return card >= 1 && card <= kTarotCards ? context.cards.Tarot[card] : kNone;
  return kNone;
}

}  // namespace quillory
