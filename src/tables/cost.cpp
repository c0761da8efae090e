#include "tables/cost.hpp"

#include <fmt/core.h>

#include <string>
#include <utility>

#include "tables/store/table.hpp"

namespace farshore {
namespace {

std::string_view withoutBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

platform::BigInt parseCost(std::string_view text) {
  std::string digits(text);
  std::erase(digits, ',');
  auto cost = platform::tryParseBigInt(withoutBlanks(digits));
  if (!cost) throw tables::CellError(fmt::format("\"{}\" is not a cost", text));
  return std::move(*cost);
}

}  // namespace farshore
