#pragma once

#include <cstdint>

#include "core/prelude.hpp"

namespace farshore {

// Changes and ratios as the screens show them: cut, never rounded.
class utilClass_mathFormularUtil {
 public:
  // The change in percent; 0 when there is no such 32-bit number.
  static int percentage_Bigint(const BigInt& buyCost, const BigInt& nowCost);
  // `buyCost` must not be 0.
  static std::int64_t percentage_Long(std::int64_t buyCost, std::int64_t nowCost);
  // The ratio to two decimals; 1 when it cannot be worked out.
  static float pecentage_Bigint_returnFloat(const BigInt& childA, const BigInt& parentA);

  // Red for a rise, blue for a fall, black for neither.
  static Color percentage_Bigint_ColorCheck(const BigInt& percentageInt);
  static Color percentage_Long_ColorCheck(std::int64_t percentageInt);

  // Cut to one decimal.
  static float CheckN1(float floatNum);
};

}  // namespace farshore
