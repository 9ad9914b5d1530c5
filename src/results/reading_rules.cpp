/*
 * Looks up the current name and meaning texts of a tarot or rune card for the result views.
 */
#include "results/reading_rules.h"

#include "datafiles/card_kind.h"
#include "session/app_context.h"

namespace quillory {

const CardMeaning& ResultCardTexts(const AppContext& context, int kind, int card) {
  // One shared empty set serves unknown kinds and out-of-range numbers, so callers always get a
  // valid reference.
  static const CardMeaning kNone;
  if (IsRune(kind)) return card >= 1 && card <= kRuneCards ? context.cards.Rune[card] : kNone;
  if (IsTarot(kind)) return card >= 1 && card <= kTarotCards ? context.cards.Tarot[card] : kNone;
  return kNone;
}

}  // namespace quillory
