// The values that the game can play with, as the launch checks them.
#pragma once

#include <fmt/core.h>

#include <concepts>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "tables/row_view.hpp"

namespace farshore::tables {

template <typename Number>
concept Arithmetic = std::integral<Number> || std::floating_point<Number>;

// Each of these checks one cell, and is meant to be called inside the reading of its row
// (RowView::readRows, or row.reading) right after the cell's column was read. What it throws is a
// CellError, which the reading turns into the file, line and column at fault. Each returns the
// value it was given, so that `atLeast(row.f_iCount(), 0)` can stand where the value is used.

template <Arithmetic Number>
Number atLeast(Number value, std::type_identity_t<Number> least) {
  if (!(value >= least)) throw CellError(fmt::format("{} is below {}", value, least));
  return value;
}

template <Arithmetic Number>
Number atMost(Number value, std::type_identity_t<Number> most) {
  if (!(value <= most)) throw CellError(fmt::format("{} is above {}", value, most));
  return value;
}

template <Arithmetic Number>
Number within(Number value, std::type_identity_t<Number> least, std::type_identity_t<Number> most) {
  if (!(value >= least && value <= most)) {
    throw CellError(fmt::format("{} is not from {} to {}", value, least, most));
  }
  return value;
}

// Throws unless the table has at least `least` rows, naming the file.
template <typename View>
void requireRows(int least = 1) {
  const int count = View::CountEntities();
  if (count >= least) return;
  const std::string& file = View::MetaDefault().file();
  if (count == 0)
    throw TableError(fmt::format("{} has no rows, and needs {} at least", file, least));
  throw TableError(fmt::format("{} has {} rows, and needs {} at least", file, count, least));
}

// Throws unless every row has its own key, as `key` reads it; the second row of a repeated key is
// the one at fault, and the message names the first one's line too.
template <typename View, typename Read>
void requireUniqueKeys(Read (View::*key)() const) {
  std::map<std::remove_cvref_t<Read>, int> firstLines;
  View::readRows([&](const View& row) {
    const auto& value = (row.*key)();
    const int line = View::MetaDefault().rowLine(row.index());
    if (const auto [first, isNew] = firstLines.try_emplace(value, line); !isNew) {
      throw CellError(fmt::format("the key {} is on line {} already", value, first->second));
    }
  });
}

}  // namespace farshore::tables
