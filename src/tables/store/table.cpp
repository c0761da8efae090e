/*
 * Holds a table as columns of equal length beside one list of row ids, so that a row is simply an
 * index into all of them. Columns are found by hashed name and checked for their kind before a
 * view gets them. Adding and clearing rows touches every column together, and the deleted flag is
 * copied to each column.
 */
#include "tables/store/table.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "tables/store/table_file.hpp"

namespace farshore::tables {
namespace {

// The type must fit the kind, because std::get throws on a cell that holds another one: an enum is
// kept as an int, so it starts as 0.
Cell blankCell(Kind kind) {
  switch (kind) {
    case Kind::Integer:
    case Kind::Enum: return 0;
    case Kind::Float: return 0.0F;
    case Kind::Boolean: return false;
    case Kind::RowName:
    case Kind::Text: break;
  }
  return std::string();
}

template <typename Value, typename Predicate>
std::optional<int> indexWhere(const std::vector<Value>& values, Predicate accepts) {
  const auto found = std::ranges::find_if(values, accepts);
  if (found == values.end()) return std::nullopt;
  return static_cast<int>(found - values.begin());
}

}  // namespace

TableError::TableError(std::string_view file, int line, std::string_view column,
                       std::string_view fault)
    : std::runtime_error(
          column.empty() ? fmt::format("{}, line {}: {}", file, line, fault)
                         : fmt::format("{}, line {}, column {}: {}", file, line, column, fault)),
      hasPlace_(true) {}

SaveDisagreesWithTables::SaveDisagreesWithTables(std::string_view saveFile, std::string_view saved,
                                                 std::string_view table, std::string_view lacks)
    : TableError(fmt::format(
          "{} {} {}, which the saved game holds in {}: the tables and the save disagree. Nothing "
          "has been changed. Put the row back, or try these tables on another profile",
          table, lacks, saved, saveFile)) {}

Table::Table(std::string_view name, std::string file, std::vector<Column> columns,
             std::vector<int> rowLines)
    : id_(idOf(name)), file_(std::move(file)), rowLines_(std::move(rowLines)) {
  while (rowIds_.size() < columns.at(0).cells.size()) rowIds_.push_back(nextRowId());
  for (Column& column : columns) columns_.push_back(std::make_shared<Column>(std::move(column)));
}

// The kind is compared here, once per lookup, so that later reads can rely on the type in the
// cells.
std::shared_ptr<Column> Table::column(const ColumnSchema& schema) const {
  for (const auto& column : columns_) {
    if (column->id != schema.id) continue;
    if (column->kind == schema.kind) return column;
    throw TableError(file_, kKindsLine, schema.name,
                     fmt::format("the kind must be {}, not {}", schema.kindName, column->kindName));
  }
  throw TableError(file_, kNamesLine, schema.name, "the column is missing");
}

void Table::requireRow(int index) const {
  if (index < 0 || index >= rowCount()) {
    throw TableError(fmt::format("{} has no row {}: it has {} rows", file_, index, rowCount()));
  }
}

int Table::rowLine(int index) const {
  requireRow(index);
  // Rows added after loading lie past the end of rowLines_: with lines {3, 4} and a third row,
  // index 2 gives 0.
  return index < std::ssize(rowLines_) ? rowLines_[index] : 0;
}

bool Table::holds(const Column& column) const {
  // Compares addresses, not ids, so a column of the same name in another table does not count.
  return std::ranges::any_of(columns_, [&](const auto& own) { return own.get() == &column; });
}

Id Table::rowId(int index) const {
  requireRow(index);
  return rowIds_[index];
}

std::optional<int> Table::findRow(Id rowId) const {
  return indexWhere(rowIds_, [&](Id id) { return id == rowId; });
}

std::optional<int> Table::findRow(std::string_view rowName) const {
  return indexWhere(columns_.front()->cells,
                    [&](const Cell& name) { return std::get<std::string>(name) == rowName; });
}

int Table::addRow(std::optional<Id> rowId) {
  rowIds_.push_back(rowId.value_or(nextRowId()));
  // Every column must grow along with rowIds_, or the new index would be out of range in some of
  // them.
  for (const auto& column : columns_) column->cells.push_back(blankCell(column->kind));
  return rowCount() - 1;
}

void Table::clearRows() {
  rowIds_.clear();
  // Without this, a row added afterwards would be given the line of a row that is gone.
  rowLines_.clear();
  for (const auto& column : columns_) column->cells.clear();
}

void Table::setDeleted(bool deleted) {
  deleted_ = deleted;
  // Handles cache a column apart from its table, so each column has to carry the flag itself.
  for (const auto& column : columns_) column->deleted = deleted;
}

// The low half is the count of ids so far: the first three rows of a file get 0, 1 and 2.
Id Table::nextRowId() const { return {id_.high, rowIds_.size()}; }

}  // namespace farshore::tables
