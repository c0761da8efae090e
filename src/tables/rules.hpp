// The values that the game can play with, as the launch checks them.
#pragma once

#include <fmt/core.h>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <map>
#include <set>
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

// A number as a message shows it: a whole float in all its digits, as the cell would have it,
// rather than rounded to the float's shortest form (2147483647 reads as 2147483648, not
// 2147483600).
template <Arithmetic Number>
std::string shown(Number value) {
  if constexpr (std::floating_point<Number>) {
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15) {
      return fmt::format("{:.0f}", value);
    }
  }
  return fmt::format("{}", value);
}

template <Arithmetic Number>
Number atLeast(Number value, std::type_identity_t<Number> least) {
  if (!(value >= least)) {
    throw CellError(fmt::format("{} is below {}", shown(value), shown(least)));
  }
  return value;
}

template <Arithmetic Number>
Number atMost(Number value, std::type_identity_t<Number> most) {
  if (!(value <= most)) throw CellError(fmt::format("{} is above {}", shown(value), shown(most)));
  return value;
}

template <Arithmetic Number>
Number within(Number value, std::type_identity_t<Number> least, std::type_identity_t<Number> most) {
  if (!(value >= least && value <= most)) {
    throw CellError(
        fmt::format("{} is not from {} to {}", shown(value), shown(least), shown(most)));
  }
  return value;
}

// The running total of a column of draw weights, each 0 or more, which a draw picks a whole
// number below (or up to): it may come to `most` at the most. Call `add` right after the weight's
// column was read.
class WeightTotal {
 public:
  explicit WeightTotal(std::int64_t most) : most_(most) {}

  void add(int weight) {
    total_ += atLeast(weight, 0);
    if (total_ > most_) {
      throw CellError(fmt::format("the weights come to {} by this row, and may come to {} at most",
                                  total_, most_));
    }
  }

  std::int64_t total() const { return total_; }

 private:
  std::int64_t most_;
  std::int64_t total_ = 0;
};

// The name of a table's file, as a message names another table than the one at fault.
template <typename View>
std::string fileOf() {
  return std::string(View::kTableName) + ".tsv";
}

// Throws unless the table has at least `least` rows, naming the file.
template <typename View>
void requireRows(int least = 1) {
  const int count = View::CountEntities();
  if (count >= least) return;
  const std::string& file = View::MetaDefault().file();
  if (count == 0)
    throw TableError(fmt::format("{} has no rows, and needs {} at least", file, least));
  throw TableError(fmt::format("{} has {} {}, and needs {} at least", file, count,
                               count == 1 ? "row" : "rows", least));
}

// The first line of each key of a table, for the checks that each key stands once. Call `note`
// inside the reading of the row, right after the key's column was read: a key that comes again
// throws there, and the message names the line it stood on first, as "<what> is on line 4 already".
template <typename Key>
class FirstLines {
 public:
  template <typename View>
  void note(const View& row, const Key& key, std::string_view what) {
    const int line = View::MetaDefault().rowLine(row.index());
    if (const auto [first, isNew] = lines_.try_emplace(key, line); !isNew) {
      throw CellError(fmt::format("{} is on line {} already", what, first->second));
    }
  }

  bool contains(const Key& key) const { return lines_.contains(key); }

  std::set<Key> keys() const {
    std::set<Key> keys;
    for (const auto& [key, line] : lines_) keys.insert(key);
    return keys;
  }

 private:
  std::map<Key, int> lines_;
};

// Throws unless every row has its own key, as `key` reads it; the second row of a repeated key is
// the one at fault, and the message names the first one's line too.
template <typename View, typename Read>
void requireUniqueKeys(Read (View::*key)() const) {
  FirstLines<std::remove_cvref_t<Read>> lines;
  View::readRows([&](const View& row) {
    const auto& value = (row.*key)();
    lines.note(row, value, fmt::format("the key {}", value));
  });
}

}  // namespace farshore::tables
