/*
 * Checks that the seeded generator repeats itself and keeps to its ranges, with fixed seeds so
 * that runs draw the same numbers.
 */
#include "platform/device/random_source.h"

#include <gtest/gtest.h>

#include <set>

namespace platform {
namespace {

TEST(SeededRandom, SameSeedSameSequence) {
  SeededRandom a(42);
  SeededRandom b(42);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(a.between(1, 52), b.between(1, 52));
  }
}

TEST(SeededRandom, StaysInRangeAndReachesBothEnds) {
  SeededRandom random(3);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int value = random.between(-2, 3);
    ASSERT_GE(value, -2);
    ASSERT_LE(value, 3);
    seen.insert(value);
  }
  // The range -2 to 3 holds six values, so six distinct ones within bounds include both ends.
  EXPECT_EQ(seen.size(), 6u);
  EXPECT_EQ(random.between(5, 5), 5);
}

TEST(SeededRandom, UnitIsHalfOpen) {
  SeededRandom random(9);
  for (int i = 0; i < 1000; ++i) {
    const double value = random.unit();
    ASSERT_GE(value, 0.0);
    ASSERT_LT(value, 1.0);
  }
}

}  // namespace
}  // namespace platform
