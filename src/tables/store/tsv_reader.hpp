#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace farshore::tables {

// Cuts tab-separated text into lines of cells. A cell that is wholly in quotes is read as a
// spreadsheet wrote it; any other quotation mark is part of the text.
class TsvReader {
 public:
  // `text` must outlive the reader.
  explicit TsvReader(std::string_view text);

  // Moves to the next line; false at the end of the text.
  bool nextLine();

  // The current line's cells: at least one.
  const std::vector<std::string>& cells() const { return cells_; }

  // Where the current line starts, counted from 1.
  int lineNumber() const { return lineNumber_; }

 private:
  std::optional<std::string> takeQuotedCell();
  std::string takePlainCell();
  bool skip(std::string_view prefix);

  std::string_view rest_;
  std::vector<std::string> cells_;
  int lineNumber_ = 0;
  int nextLineNumber_ = 1;
};

}  // namespace farshore::tables
