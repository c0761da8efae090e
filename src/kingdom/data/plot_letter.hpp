#pragma once

#include <string>

namespace farshore {

// The last digit of a store's id is its plot: "A", "B" or "C", and "Z" for any other digit.
inline std::string plotLetterOfStore(int storeID) {
  const int plot = storeID % 10;
  return {plot >= 0 && plot <= 2 ? static_cast<char>('A' + plot) : 'Z'};
}

}  // namespace farshore
