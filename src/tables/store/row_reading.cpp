/*
 * Keeps a stack of row readings for each thread, linked through outer_, so that an error thrown
 * deep inside a reader can be given its place.
 */
#include "tables/store/row_reading.hpp"

#include <fmt/core.h>

#include <stdexcept>

namespace farshore::tables {
namespace {

thread_local RowReading* innermost = nullptr;

}  // namespace

RowReading::RowReading(const Table& table, int row)
    : table_(table), row_(row), outer_(std::exchange(innermost, this)) {}

RowReading::~RowReading() { innermost = outer_; }

void RowReading::noteRead(const Column& column, int row) {
  // A read from another row or table leaves lastRead_ alone, so a fault is not blamed on a column
  // of some other row.
  if (innermost && innermost->row_ == row && innermost->table_.holds(column)) {
    innermost->lastRead_ = &column;
  }
}

void RowReading::rethrowHere() const {
  try {
    // The handlers below go from derived to base, since the one for TableError would also catch
    // the two before it.
    throw;
  } catch (const SaveDisagreesWithTables&) {
    throw;
  } catch (const CellError& error) {
    throwHere(lastRead_ ? std::string_view(lastRead_->name) : "", error.what());
  } catch (const TableError& error) {
    // An inner reading has placed it already, and that place is kept.
    if (error.hasPlace()) throw;
    throwHere("", error.what());
  } catch (const std::logic_error& error) {
    throwHere("", error.what());
  }
}

void RowReading::throwHere(std::string_view column, std::string_view fault) const {
  const int line = table_.rowLine(row_);
  if (line > 0) throw TableError(table_.file(), line, column, fault);
  // A row that was added while the game ran is known only by its number.
  const std::string where = column.empty() ? "" : fmt::format(", column {}", column);
  throw TableError(fmt::format("{}, row {}{}: {}", table_.file(), row_, where, fault));
}

}  // namespace farshore::tables
