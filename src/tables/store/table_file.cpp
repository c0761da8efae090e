/*
 * Reads a table's file into a Table: names first, then kinds, then one row from each later line
 * that is not blank. readTable loads the bytes, and parseTable hands them to a ColumnParser that
 * appends each cell to its column. The order is fixed, since kinds need the columns to exist and
 * cells need the kinds to be parsed. A fault ends the parse with an exception, so no partly read
 * table is returned.
 */
#include "tables/store/table_file.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/support/utf8.hpp"
#include "tables/store/enum_kinds.hpp"
#include "tables/store/tsv_reader.hpp"

namespace farshore::tables {
namespace {

// from_chars reads "." as the decimal point whatever the device's number format is.
template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
  Number number{};
  const char* const last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number);
  // The whole text must be used up: "12a" stops before the letter and "1.5" read as an int stops
  // at the point, so both are refused. An empty text, a number out of range, and "inf" or "nan"
  // for a float are refused too.
  if (error != std::errc() || end != last || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::optional<bool> parseBoolean(std::string_view text) {
  const auto spells = [&](std::string_view word) {
    // Only the file's text is lowered, so "TRUE" and "True" pass, while "1" or "true " with a
    // space does not.
    return std::ranges::equal(text, word, {},
                              [](unsigned char letter) { return std::tolower(letter); });
  };
  if (spells("true")) return true;
  if (spells("false")) return false;
  return std::nullopt;
}

bool isUtf8(std::string_view text) {
  // Pure ASCII passes without being decoded; any other text is bad if the replacement character
  // turns up in its decoded form.
  return std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; }) ||
         platform::decodeUtf8(text).find(platform::kReplacementCharacter) == std::u32string::npos;
}

// RowName is never returned here, as readKinds gives it to the first column itself.
std::optional<Kind> parseKind(std::string_view kindName) {
  if (kindName == "string") return Kind::Text;
  if (kindName == "int") return Kind::Integer;
  if (kindName == "float") return Kind::Float;
  if (kindName == "bool") return Kind::Boolean;
  if (isEnumKind(kindName)) return Kind::Enum;
  return std::nullopt;
}

std::optional<Cell> parseCell(const Column& column, const std::string& text) {
  switch (column.kind) {
    case Kind::Integer: return parseNumber<int>(text);
    case Kind::Float: return parseNumber<float>(text);
    case Kind::Boolean: return parseBoolean(text);
    case Kind::Enum: return enumMemberNumber(column.kindName, text);
    case Kind::RowName:
    case Kind::Text: break;
  }
  // Texts and row names are taken as they stand, so an empty one is valid, unlike an empty number
  // or boolean.
  return text;
}

// Turns the lines of one file into typed columns, and knows where it is when one is at fault.
class ColumnParser {
 public:
  ColumnParser(std::string_view file, std::string_view text) : file_(file), reader_(text) {}

  // The columns, and the line on which each row starts.
  std::pair<std::vector<Column>, std::vector<int>> parse() && {
    readNames();
    readKinds();
    while (reader_.nextLine()) {
      // A skipped line records no line number either, which keeps rowLines_ level with the cells.
      if (std::ranges::all_of(reader_.cells(), &std::string::empty)) continue;
      readRow();
      rowLines_.push_back(reader_.lineNumber());
    }
    return {std::move(columns_), std::move(rowLines_)};
  }

 private:
  void readNames() {
    if (!reader_.nextLine() || reader_.cells().front() != "name") {
      throw TableError(file_, kNamesLine, "1", "the first column must be called name");
    }
    for (const std::string& name : reader_.cells()) {
      if (std::ranges::count(reader_.cells(), name) > 1) fail(name, "the column appears twice");
      Column& column = columns_.emplace_back();
      column.name = name;
      column.id = idOf(name);
    }
  }

  void readKinds() {
    if (!reader_.nextLine()) throw TableError(file_, kKindsLine, "name", "the kinds are missing");
    forEachCell([&](Column& column, const std::string& kindName) {
      const auto kind = parseKind(kindName);
      if (!kind) fail(column.name, fmt::format("\"{}\" is not a kind of column", kindName));
      column.kind = *kind;
      column.kindName = kindName;
    });
    // This must be checked before the next line replaces the kind that the file gave.
    if (columns_.front().kind != Kind::Text) fail("name", "the kind must be string");
    columns_.front().kind = Kind::RowName;
  }

  void readRow() {
    forEachCell([&](Column& column, const std::string& text) {
      // Comes before parsing, so that a badly encoded number or enum member is reported as an
      // encoding fault, not as an invalid value.
      if (!isUtf8(text)) fail(column.name, "the file must be saved as UTF-8");
      auto cell = parseCell(column, text);
      if (!cell) fail(column.name, fmt::format("\"{}\" is not a valid {}", text, column.kindName));
      column.cells.push_back(std::move(*cell));
    });
  }

  template <typename Action>
  void forEachCell(Action action) {
    const auto& cells = reader_.cells();
    // With 5 columns, a line of 3 cells is blamed on the fourth column, columns_[3], and a line of
    // 7 on column "6", which has no name to give.
    if (cells.size() < columns_.size()) {
      fail(columns_[cells.size()].name, "the line ends before this column");
    }
    if (cells.size() > columns_.size()) {
      fail(std::to_string(columns_.size() + 1), "the line has more cells than there are columns");
    }
    for (std::size_t i = 0; i < cells.size(); ++i) action(columns_[i], cells[i]);
  }

  [[noreturn]] void fail(std::string_view column, std::string_view fault) const {
    throw TableError(file_, reader_.lineNumber(), column, fault);
  }

  std::string_view file_;
  TsvReader reader_;
  std::vector<Column> columns_;
  std::vector<int> rowLines_;
};

}  // namespace

Table parseTable(std::string_view name, std::string file, std::string_view text) {
  // The parser holds only a view of `file`, so it has to finish before the string is moved away
  // below.
  auto [columns, rowLines] = ColumnParser(file, text).parse();
  return {name, std::move(file), std::move(columns), std::move(rowLines)};
}

Table readTable(const std::filesystem::path& directory, std::string_view name) {
  const auto path = directory / fmt::format("{}.tsv", name);
  // Binary mode keeps the bytes as they are on disk, with no translation of line ends.
  const std::ifstream file(path, std::ios::binary);
  if (!file) throw TableError(fmt::format("{}: the table is missing or unreadable", path.string()));
  std::ostringstream text;
  text << file.rdbuf();
  return parseTable(name, path.string(), text.view());
}

}  // namespace farshore::tables
