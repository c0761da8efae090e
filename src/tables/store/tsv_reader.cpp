/*
 * Cuts text into cells by eating it from the front: rest_ is what is still unread, and every
 * helper takes its piece off it. nextLine tries each cell as quoted, then as plain, until no tab
 * follows.
 */
#include "tables/store/tsv_reader.hpp"

#include <algorithm>
#include <utility>

namespace farshore::tables {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

constexpr bool endsCell(char letter) { return letter == '\t' || letter == '\r' || letter == '\n'; }

}  // namespace

TsvReader::TsvReader(std::string_view text) : rest_(text) { skip(kByteOrderMark); }

bool TsvReader::nextLine() {
  if (rest_.empty()) return false;
  lineNumber_ = nextLineNumber_++;
  cells_.clear();
  do {
    auto quoted = takeQuotedCell();
    cells_.push_back(quoted ? std::move(*quoted) : takePlainCell());
  } while (skip("\t"));
  skip("\r");
  skip("\n");
  return true;
}

// Takes nothing from rest_ unless a closing quote ends the cell, so takePlainCell can read the
// same characters again. `"a ""b"""` gives `a "b"`, while `"a" b` stays as written.
std::optional<std::string> TsvReader::takeQuotedCell() {
  if (!rest_.starts_with('"')) return std::nullopt;
  std::string cell;
  for (std::size_t at = 1; at < rest_.size(); ++at) {
    if (rest_[at] == '"') {
      ++at;
      if (at == rest_.size() || endsCell(rest_[at])) {
        rest_.remove_prefix(at);
        // Line breaks inside the quotes count too, so later line numbers match the file.
        nextLineNumber_ += static_cast<int>(std::ranges::count(cell, '\n'));
        return cell;
      }
      if (rest_[at] != '"') break;
    }
    cell += rest_[at];
  }
  return std::nullopt;
}

std::string TsvReader::takePlainCell() {
  std::string cell(rest_.begin(), std::ranges::find_if(rest_, endsCell));
  rest_.remove_prefix(cell.size());
  return cell;
}

bool TsvReader::skip(std::string_view prefix) {
  if (!rest_.starts_with(prefix)) return false;
  rest_.remove_prefix(prefix.size());
  return true;
}

}  // namespace farshore::tables
