#pragma once

namespace quillory {

class AppContext;
class RandomGenerator;
class TableScene;
struct RunControl;
struct DeckState;
struct SpreadDef;

// The start of a DeckList entry (an odd character position) between p and q, p being 1. The first
// entry comes up half as often as each other one.
int PickRandomEntry(RandomGenerator& random, int p, int q);

// Thirteen passes, each taking DeckCount entries from DeckList at random and putting each at the
// end or the front of a new list; the working deck follows the result. Entries left over when
// DeckList holds more than DeckCount are dropped. A stop leaves everything as it was.
void ShuffleDeckList(const RunControl& run, RandomGenerator& random, DeckState& deck, SpreadDef& spread);

// Turns each of the DeckCount working cards upright or reversed at random, about half of each.
void ShuffleOrientations(const RunControl& run, RandomGenerator& random, DeckState& deck, const SpreadDef& spread);

// Reseeds from the times (seconds since midnight) a shuffle animation began and ended.
void ReseedFromTimes(RandomGenerator& random, float t0, float t1);

// Action 12: reseeded from the clock, the deck shuffled without animation on a clear table.
void ShuffleInternal(AppContext& context, TableScene& table);

}  // namespace quillory
