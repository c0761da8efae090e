// What a reader was reading when something went wrong, so that the fault can say where it lies.
#pragma once

#include <utility>

#include "tables/store/table.hpp"

namespace farshore::tables {

// Stands for the reading of one row for as long as it lives, and notes the column last read from
// that row. Readings nest: a reader that looks at a second row while reading the first names the
// second when the fault lies there.
class RowReading {
 public:
  RowReading(const Table& table, int row);
  RowReading(const RowReading&) = delete;
  RowReading& operator=(const RowReading&) = delete;
  ~RowReading();

  // Tells the innermost reading that a cell of `row` was read from `column`.
  static void noteRead(const Column& column, int row);

  // Throws the error being handled again, at this row. A CellError is given the row's line and the
  // column last read. A TableError without a place, or a logic error (a key that is repeated or
  // missing, an index out of range), is given the line; its message says which key or row. Any
  // other error, such as a damaged save, is thrown as it is.
  [[noreturn]] void rethrowHere() const;

 private:
  [[noreturn]] void throwHere(std::string_view column, std::string_view fault) const;

  const Table& table_;
  int row_;
  const Column* lastRead_ = nullptr;
  RowReading* outer_;
};

// Runs `read` as the reading of the row at `row` of `table`, and returns what it returns.
template <typename Read>
decltype(auto) readingRow(const Table& table, int row, Read&& read) {
  const RowReading reading(table, row);
  try {
    return std::forward<Read>(read)();
  } catch (...) {
    reading.rethrowHere();
  }
}

}  // namespace farshore::tables
