/*
 * Checks RandomGenerator and one clock helper. next must stay in [0, 1) and come close to both
 * ends. Reseeding must restart the same sequence whatever was drawn before, and a nearby seed must
 * give another sequence. nextInRange(n) must return each whole number from 1 to n inclusive.
 * SecondsSinceMidnight must keep milliseconds as a fraction of a second.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/clock.h"
#include "platform/random_generator.h"

namespace quillory {
namespace {

std::vector<double> Draw(RandomGenerator& random, int n) {
  std::vector<double> values;
  for (int i = 0; i < n; ++i) values.push_back(random.next());
  return values;
}

TEST(RandomGenerator, ValuesLieInTheHalfOpenUnitInterval) {
  RandomGenerator random;
  double low = 1.0, high = 0.0;
  for (double v : Draw(random, 100000)) {
    ASSERT_GE(v, 0.0);
    ASSERT_LT(v, 1.0);
    low = std::min(low, v);
    high = std::max(high, v);
  }
  // Over 100000 draws the smallest and largest values should each come within 0.001 of their end
  // of the interval.
  EXPECT_LT(low, 0.001);
  EXPECT_GT(high, 0.999);
}

TEST(RandomGenerator, ReseedingRepeatsTheSequenceOfItsSeed) {
  RandomGenerator a, b;
  a.reseed(12345.678);
  // b has already drawn 17 values, so the equal sequences show that reseed replaces all earlier
  // state.
  Draw(b, 17);
  b.reseed(12345.678);
  EXPECT_EQ(Draw(a, 50), Draw(b, 50));
  b.reseed(12345.679);
  a.reseed(12345.678);
  EXPECT_NE(Draw(a, 50), Draw(b, 50));
}

TEST(RandomGenerator, WholeNumbersCoverOneToN) {
  RandomGenerator random;
  // n of 1 checks the single-value range; 5000 draws are enough to see all 78 values of the
  // largest range.
  for (int n : {1, 2, 7, 78}) {
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
      const int v = random.nextInRange(n);
      ASSERT_GE(v, 1);
      ASSERT_LE(v, n);
      seen.insert(v);
    }
    EXPECT_EQ(static_cast<int>(seen.size()), n);
  }
}

TEST(Clock, SecondsSinceMidnight) {
  EXPECT_FLOAT_EQ(SecondsSinceMidnight(QTime(0, 0, 0)), 0.0f);
  EXPECT_FLOAT_EQ(SecondsSinceMidnight(QTime(0, 0, 12, 500)), 12.5f);
  // 23:59:59.999 is 86399.999 seconds; EXPECT_FLOAT_EQ allows for float rounding at this size.
  EXPECT_FLOAT_EQ(SecondsSinceMidnight(QTime(23, 59, 59, 999)), 86399.999f);
}

}  // namespace
}  // namespace quillory
