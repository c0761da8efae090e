/*
 * Shortens an amount to its leading digits, a few decimals and a letter for its size. Digits
 * splits the number into groups of three and puts the pieces together again; inThousands and
 * inUnits choose the decimals and the letter. Their scales differ by one letter: 1234567 is
 * "1.234b" from the first and "1.234c" from the second, so their texts must not be mixed.
 */
#include "core/text/unit_letters.hpp"

namespace farshore {
namespace {

using Units = utilClass_GoodsUnitCalculator;

constexpr std::size_t kGroup = 3;

// A number's digits, parted where its first thousands separator would stand.
struct Digits {
  // The sign is kept apart so that the length counts digits alone. Seven digits have (7 - 1) / 3 =
  // 2 groups after the first and six have 1, which leaves one to three leading digits. groupsAfter
  // needs all, so all must stay declared before it.
  explicit Digits(const BigInt& number)
      : sign(number < 0 ? "-" : ""),
        all(toString(abs(number))),
        groupsAfter((all.size() - 1) / kGroup) {}

  std::string_view leading() const { return std::string_view(all).substr(0, point()); }
  // The view points into all and must not outlive this object. Without a further group it is
  // empty.
  std::string_view following(std::size_t count) const {
    return std::string_view(all).substr(point(), count);
  }
  std::size_t point() const { return all.size() - groupsAfter * kGroup; }

  std::string written(std::string_view leftDot, std::string_view rightDot,
                      std::size_t letter) const {
    return fmt::format("{}{}{}{}{}", sign, leftDot, rightDot.empty() ? "" : ".", rightDot,
                       Units::array_CurrencyUnits[letter]);
  }

  const char* sign;
  std::string all;
  std::size_t groupsAfter;
};

std::string inThousands(const BigInt& number, std::size_t mostDecimals) {
  const Digits digits(number);
  const std::size_t stringLength = digits.all.size();
  const std::size_t quotientNum = stringLength / kGroup;
  // 156 digits make 52 full groups, as many as there are letters; from there on a fixed text is
  // given.
  if (quotientNum >= Units::array_CurrencyUnits.size()) return "$_$";
  if (digits.groupsAfter == 0) {
    if (mostDecimals == 0 || number == 0) return digits.written(digits.all, "", 0);
    // Padded to three places, so that 45 reads 0.045a and not 0.45a.
    return digits.written("0", fmt::format("{:0>3}", digits.all), 0);
  }
  // Decimals begin with the millions.
  const std::string_view decimals = digits.following(digits.groupsAfter > 1 ? mostDecimals : 0);
  // 1,200,000 becomes 1.2b, and 2,000,000 becomes 2b, as written leaves out the point when no
  // decimals remain.
  const int zeroCount = Units::cutEndZero(decimals);
  return digits.written(digits.leading(), decimals.substr(0, zeroCount), digits.groupsAfter - 1);
}

std::string inUnits(std::int64_t number, std::size_t decimals) {
  // Digits takes a BigInt, so even the smallest 64-bit number has an absolute value. Zeros at the
  // end stay: 1500 is 1.500b.
  const Digits digits(number);
  return digits.written(digits.leading(), digits.following(decimals), digits.groupsAfter);
}

}  // namespace

std::string Units::calculator_bigintToString_forAbelowDot(const BigInt& bigint_Number) {
  return inThousands(bigint_Number, 3);
}

std::string Units::calculator_bigintToString_forAbelowDotTwo(const BigInt& bigint_Number) {
  return inThousands(bigint_Number, 2);
}

std::string Units::calculator_bigintToString_forAbelowDot_One(const BigInt& bigint_Number) {
  return inThousands(bigint_Number, 1);
}

std::string Units::calculator_bigintToString_NoPoint_forAbelowDot(const BigInt& bigint_Number) {
  return inThousands(bigint_Number, 0);
}

std::string Units::calculator_longToString(std::int64_t long_number) {
  return inUnits(long_number, 3);
}

std::string Units::calculator_longToString_NoPoint(std::int64_t long_number) {
  return inUnits(long_number, 0);
}

int Units::cutEndZero(std::string_view rifhtDot) {
  // For an empty text or one of zeros alone, npos + 1 wraps to 0.
  return static_cast<int>(rifhtDot.find_last_not_of('0') + 1);
}

}  // namespace farshore
