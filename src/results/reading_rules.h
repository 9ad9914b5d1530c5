#pragma once

#include "datafiles/result_record.h"
#include "session/reading_history.h"

namespace quillory {

class AppContext;
struct CardMeaning;

// The texts of card 1-78 (kind 0) or 1-25 (kind 1) as they are now; empty texts for anything else.
const CardMeaning& ResultCardTexts(const AppContext& context, int kind, int card);

}  // namespace quillory
