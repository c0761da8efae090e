#pragma once

#include <optional>
#include <string>
#include <vector>

namespace farshore::dormant_import {

// A text that was never imported is absent, which is not the same as empty.
using Text = std::optional<std::string>;
using TextArray = std::vector<std::string>;
using IntArray = std::vector<int>;

// The rows of one table as a spreadsheet import would deliver them, with the sheet they came from.
// The game reads its tables through the row views instead.
template <typename Record>
struct ImportHolder {
  std::string SheetName;
  std::string WorksheetName;
  std::optional<std::vector<Record>> dataArray;

  // Gives the holder an empty array if it has none; rows that it holds stay as they are.
  void enable() {
    if (!dataArray) dataArray.emplace();
  }
};

}  // namespace farshore::dormant_import
