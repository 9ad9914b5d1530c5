#pragma once

namespace quillory {

class AppContext;
class RandomGenerator;

// Reads the settings, the tarot and rune card texts and, when logs are kept, the eleven result
// logs into the context; then fixes the derived constants. A file that is missing or refused is
// skipped and the next one is read.
bool LoadAllData(AppContext& context);

// r = next value; seed = r * t + t; re-seed; discard one value.
void SeedRandomGenerator(RandomGenerator& random, float secondsSinceMidnight);

}  // namespace quillory
