#pragma once

#include <string_view>

#include "platform/support/big_int.hpp"

namespace farshore {

// Reads a cost as the tables write it, such as "1,250,000": commas and the blanks around the
// number are ignored. Throws tables::CellError if what is left is not a whole number.
platform::BigInt parseCost(std::string_view text);

}  // namespace farshore
