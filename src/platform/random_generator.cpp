#include "platform/random_generator.h"

#include <bit>
#include <cmath>

namespace quillory {

RandomGenerator::RandomGenerator() : engine_(0x5175696C6C6F7279ULL) {}

double RandomGenerator::next() {
  // 53 random bits give every double in [0, 1) on an even grid; 1.0 cannot come out.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void RandomGenerator::reseed(double seed) {
  const auto bits = std::bit_cast<std::uint64_t>(seed);
  std::seed_seq sequence{static_cast<std::uint32_t>(bits), static_cast<std::uint32_t>(bits >> 32)};
  engine_.seed(sequence);
}

int RandomGenerator::nextInRange(int n) { return static_cast<int>(std::floor(n * next() + 1)); }

}  // namespace quillory
