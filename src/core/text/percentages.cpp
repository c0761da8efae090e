/*
 * Works out changes and ratios in percent, colours a change by its sign and cuts floats to one
 * decimal. Both BigInt calculations go through percent, which gives nothing for a zero whole or a
 * result beyond 32 bits, and each then puts in its own fallback.
 */
#include "core/text/percentages.hpp"

#include <cmath>
#include <optional>

namespace farshore {
namespace {

constexpr Color kRise = Color::rgb(0xd90000).withAlpha(0.85F);
constexpr Color kFall = Color::rgb(0x0000d9).withAlpha(0.85F);
constexpr Color kUnchanged = Color::black().withAlpha(0.9F);

// `part` as a percentage of `whole`, plus `offset`, if that is a 32-bit number.
std::optional<int> percent(const BigInt& part, const BigInt& whole, int offset = 0) {
  if (whole == 0) return std::nullopt;
  // Multiplied before dividing, or 1 of 3 would give 0 instead of 33.
  const BigInt exact = part * 100 / whole + offset;
  const int nearest = saturateToInt32(exact);
  // Saturation alters a number that is out of range, so a difference means it did not fit.
  return exact == nearest ? std::optional(nearest) : std::nullopt;
}

}  // namespace

int utilClass_mathFormularUtil::percentage_Bigint(const BigInt& buyCost, const BigInt& nowCost) {
  return percent(nowCost, buyCost, -100).value_or(0);
}

std::int64_t utilClass_mathFormularUtil::percentage_Long(std::int64_t buyCost,
                                                         std::int64_t nowCost) {
  // BigInt holds the product, which can be too large for 64 bits.
  return saturateToInt64(BigInt(nowCost) * 100 / buyCost - 100);
}

float utilClass_mathFormularUtil::pecentage_Bigint_returnFloat(const BigInt& childA,
                                                               const BigInt& parentA) {
  // Whole percents set the two decimals: 1 of 3 is 33, then 0.33.
  return static_cast<float>(percent(childA, parentA).value_or(100)) / 100;
}

Color utilClass_mathFormularUtil::percentage_Bigint_ColorCheck(const BigInt& percentageInt) {
  if (percentageInt == 0) return kUnchanged;
  return percentageInt > 0 ? kRise : kFall;
}

Color utilClass_mathFormularUtil::percentage_Long_ColorCheck(std::int64_t percentageInt) {
  return percentage_Bigint_ColorCheck(percentageInt);
}

float utilClass_mathFormularUtil::CheckN1(float floatNum) {
  // 2.57 becomes 25.7, then 25, then 2.5; -2.57 is cut towards zero, to -2.5.
  return floatNum == std::trunc(floatNum) ? floatNum : std::trunc(floatNum * 10) / 10;
}

}  // namespace farshore
