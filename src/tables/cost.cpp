/*
 * Turns the text of cost cells into big integers and the text of price steps into 32-bit ones;
 * text that fits neither is thrown back as a CellError.
 */
#include "tables/cost.hpp"

#include <fmt/core.h>

#include <charconv>
#include <string>
#include <utility>

#include "platform/support/split.hpp"
#include "tables/store/table.hpp"

namespace farshore {

platform::BigInt parseCost(std::string_view text) {
  std::string digits(text);
  // Commas go wherever they stand, so "1,2,50" reads as 1250.
  std::erase(digits, ',');
  auto cost = platform::tryParseBigInt(platform::trimmed(digits));
  if (!cost) throw tables::CellError(fmt::format("\"{}\" is not a cost", text));
  return std::move(*cost);
}

platform::BigInt parseCostOfZeroOrMore(std::string_view text) {
  platform::BigInt cost = parseCost(text);
  if (cost < 0) throw tables::CellError(fmt::format("{} is below 0", toString(cost)));
  return cost;
}

std::int32_t parseStep(std::string_view text) {
  // A plus before a minus is kept, so "+-3" fails instead of reading as -3.
  std::string_view number = platform::trimmed(text);
  // from_chars takes a minus sign but no plus.
  if (number.starts_with('+') && !number.substr(1).starts_with('-')) number.remove_prefix(1);
  std::int32_t step = 0;
  const char* const end = number.data() + number.size();
  const auto [stop, error] = std::from_chars(number.data(), end, step);
  if (error == std::errc::result_out_of_range) {
    throw tables::CellError(fmt::format("\"{}\" is too large for a price step", text));
  }
  // from_chars stops at the first character it cannot use: "12x" yields 12, and only stop != end
  // rejects it.
  if (number.empty() || error != std::errc() || stop != end) {
    throw tables::CellError(fmt::format("\"{}\" is not a price step", text));
  }
  return step;
}

}  // namespace farshore
