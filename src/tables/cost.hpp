#pragma once

#include <cstdint>
#include <string_view>

#include "platform/support/big_int.hpp"

namespace farshore {

// Reads a cost as the tables write it, such as "1,250,000": commas and the blanks around the
// number are ignored. Throws tables::CellError if what is left is not a whole number.
platform::BigInt parseCost(std::string_view text);

// The same for a cost that the game can pay or be paid: 0 or more, or tables::CellError.
platform::BigInt parseCostOfZeroOrMore(std::string_view text);

// Reads a price step, such as "-3" or " +1600": a 32-bit whole number in plain digits, with blanks
// around it and a sign before it allowed. Throws tables::CellError for anything else.
std::int32_t parseStep(std::string_view text);

}  // namespace farshore
