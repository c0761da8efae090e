/*
 * Checks that a seed gives the known SplitMix64 numbers and that ranges are even and bounded.
 */
#include "platform/support/random.hpp"

#include <gmock/gmock.h>

#include <climits>
#include <map>

namespace platform {
namespace {

TEST(SeededRandom, FollowsThePublishedSplitMix64Sequence) {
  SeededRandom random(1234567);
  // With a low end of 0, the result is the raw number modulo the width, here 365317.
  EXPECT_EQ(random.range(0, 1000000), 6457827717110365317ULL % 1000000);
  EXPECT_EQ(random.range(0, 1000000), 3203168211198807973ULL % 1000000);
}

TEST(SeededRandom, CoversItsRangeEvenlyAndNoMore) {
  SeededRandom random(1);
  std::map<int, int> counts;
  double sum = 0;
  for (int i = 0; i < 3000; ++i) {
    ++counts[random.range(-1, 2)];
    const float real = random.range(2.0F, 4.0F);
    ASSERT_TRUE(real >= 2 && real <= 4) << real;
    sum += real;
  }
  using testing::Pair;
  // 3000 draws over three values make about 1000 each. Integers stop short of the upper bound, so
  // 2 must not appear.
  const auto aThird = testing::AllOf(testing::Gt(900), testing::Lt(1100));
  EXPECT_THAT(counts, testing::ElementsAre(Pair(-1, aThird), Pair(0, aThird), Pair(1, aThird)));
  EXPECT_NEAR(sum / 3000, 3, 0.05);
  EXPECT_EQ(random.range(5, 5), 5);
  // An empty or reversed range gives its first bound.
  EXPECT_EQ(random.range(INT_MAX, INT_MIN), INT_MAX);
}

}  // namespace
}  // namespace platform
