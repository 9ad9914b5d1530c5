#pragma once

#include <cstdint>
#include <random>

namespace quillory {

// The program's one source of chance: uniform values in [0, 1), re-seeded from real numbers taken
// from the clock and from the timing of the user's actions.
class RandomGenerator {
 public:
  RandomGenerator();

  double next();
  void reseed(double seed);

  // floor(n * R + 1): a whole number in 1..n.
  int nextInRange(int n);

 private:
  std::mt19937_64 engine_;
};

}  // namespace quillory
