#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "tables/store/row_reading.hpp"
#include "tables/store/table.hpp"

namespace farshore::tables {

// Texts are read by reference, everything else by value.
template <typename Value>
using ReadAs = std::conditional_t<std::is_class_v<Value>, const Value&, Value>;

// A row of some table: nothing but its position, so it is passed by value.
class Row {
 public:
  explicit Row(int index) : index_(index) {}

  int index() const { return index_; }

 protected:
  // Lets a list of columns spell this kind as the files do.
  using string = std::string;

  template <typename Value>
  ReadAs<Value> read(const Column& column) const {
    RowReading::noteRead(column, index_);
    const Cell& cell = column.cells.at(index_);
    if constexpr (std::is_enum_v<Value>) {
      return static_cast<Value>(std::get<int>(cell));
    } else {
      return std::get<Value>(cell);
    }
  }

  template <typename Value>
  void write(Column& column, const Value& value) const {
    if constexpr (std::is_enum_v<Value>) {
      column.cells.at(index_) = static_cast<int>(value);
    } else {
      column.cells.at(index_) = value;
    }
  }

 private:
  int index_;
};

// Stands for one row view where its type is not known: says what the view expects of its table,
// and makes that table's rows.
class RowFactory {
 public:
  virtual ~RowFactory() = default;

  virtual Row NewEntity(Table& table) const = 0;
  virtual Row NewEntity(Table& table, Id entityId) const = 0;

  virtual std::string_view tableName() const = 0;
  virtual std::span<const ColumnSchema> columns() const = 0;
};

}  // namespace farshore::tables
