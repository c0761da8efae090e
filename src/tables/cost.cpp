#include "tables/cost.hpp"

#include <fmt/core.h>

#include <string>
#include <utility>

#include "tables/store/table.hpp"

namespace farshore {

platform::BigInt parseCost(std::string_view text) {
  std::string digits(text);
  std::erase(digits, ',');
  digits.erase(digits.find_last_not_of(' ') + 1);
  digits.erase(0, digits.find_first_not_of(' '));
  auto cost = platform::tryParseBigInt(digits);
  if (!cost) throw tables::TableError(fmt::format("\"{}\" is not a cost", text));
  return std::move(*cost);
}

}  // namespace farshore
