#include "results/reading_rules.h"

#include "app/app_context.h"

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

ReadingCounts CountReadings(const ReadingResult& result) {
  ReadingCounts counts;
  for (const ResultPosition& p : result.Positions) {
    if (p.Excluded != 0) continue;
    if (ReadsUpright(p.Card)) ++counts.upright;
    if (ReadsReversed(p.Card)) ++counts.reversed;
  }
  return counts;
}

const CardMeaning& ResultCardTexts(const AppContext& context, int kind, int card) {
  static const CardMeaning kNone;
  if (kind == 1) return card >= 1 && card <= kRuneCards ? context.cards.Rune[card] : kNone;
  if (kind == 0) return card >= 1 && card <= kTarotCards ? context.cards.Tarot[card] : kNone;
  return kNone;
}

}  // namespace quillory
