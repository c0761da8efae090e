#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/prelude.hpp"

namespace farshore {

// Writes amounts in the short form in which all money is shown: 1,234,567 is "1.234b". Digits that
// do not fit are dropped, never rounded.
class utilClass_GoodsUnitCalculator {
 public:
  static constexpr std::string_view array_CurrencyUnits =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

  // With up to three, two, one and no decimals; "a" is thousands.
  static std::string calculator_bigintToString_forAbelowDot(const BigInt& bigint_Number);
  static std::string calculator_bigintToString_forAbelowDotTwo(const BigInt& bigint_Number);
  static std::string calculator_bigintToString_forAbelowDot_One(const BigInt& bigint_Number);
  static std::string calculator_bigintToString_NoPoint_forAbelowDot(const BigInt& bigint_Number);

  // With three and no decimals; here "a" is units.
  static std::string calculator_longToString(std::int64_t long_number);
  static std::string calculator_longToString_NoPoint(std::int64_t long_number);

  // The length of the text without the zeros at its end.
  static int cutEndZero(std::string_view rifhtDot);
};

// The usual, three-decimal form.
inline std::string goldText(const BigInt& amount) {
  return utilClass_GoodsUnitCalculator::calculator_bigintToString_forAbelowDot(amount);
}

}  // namespace farshore
