/*
 * Checks integers of any size: strict reading, exact arithmetic, and narrowing that throws or
 * stops at the nearest limit instead of wrapping.
 */
#include "platform/support/big_int.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace platform {
namespace {

TEST(BigInt, ReadsOnlyDecimalDigits) {
  EXPECT_EQ(parseBigInt("010"), 10);
  EXPECT_EQ(parseBigInt("-009"), -9);
  EXPECT_EQ(toString(parseBigInt("-000")), "0");
  for (const char* text : {"", "-", "+1", " 1", "1 ", "0x10", "1,000", "1.0", "1e3", "--1"}) {
    EXPECT_THROW(parseBigInt(text), std::invalid_argument) << text;
  }
}

TEST(BigInt, CountsExactlyBeyondAnyMachineWord) {
  const BigInt big = pow(BigInt(10), 60);
  BigInt copy = big;
  // One less than 10^60 is sixty nines, and (n - 1)(n + 1) = n² - 1 checks multiplication without
  // a long literal.
  copy -= 1;
  EXPECT_EQ(fmt::format("{}", copy), std::string(60, '9'));
  EXPECT_EQ(copy * (big + 1), big * big - 1);
  EXPECT_LT(-big, copy);
  // Division rounds towards zero, as for built-in integers, so the remainder takes the sign of the
  // dividend: -3 * 2 - 1 = -7.
  EXPECT_EQ(BigInt(-7) / 2, -3);
  EXPECT_EQ(BigInt(-7) % 2, -1);
  EXPECT_THROW(big / 0, std::domain_error);
  EXPECT_EQ(BigInt::truncate(-2.9), -2);
  EXPECT_EQ(BigInt::truncate(0x1p100), pow(BigInt(2), 100));
}

TEST(BigInt, NarrowingNeverWraps) {
  using Int = std::numeric_limits<std::int32_t>;
  EXPECT_EQ(toInt32(Int::min()), Int::min());
  // The limit is widened before 1 is added, since the sum would overflow in 32 bits.
  EXPECT_THROW(toInt32(BigInt(Int::max()) + 1), std::overflow_error);
  EXPECT_THROW(toInt64(pow(BigInt(2), 63)), std::overflow_error);
  EXPECT_THROW(toUint64(-1), std::overflow_error);
  EXPECT_EQ(toUint64(pow(BigInt(2), 64) - 1), std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(saturateToInt32(pow(BigInt(-10), 31)), Int::min());
  // 10^400 is beyond a double and becomes the largest finite one, not infinity.
  EXPECT_EQ(toDouble(pow(BigInt(10), 400)), std::numeric_limits<double>::max());
}

}  // namespace
}  // namespace platform
