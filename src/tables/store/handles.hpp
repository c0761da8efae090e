// The row views' caches. Each looks its target up by id at first use, and again whenever the store
// has flagged what it holds as deleted.
#pragma once

#include <memory>
#include <string_view>

#include "tables/store/table.hpp"

namespace farshore::tables {

class TableEvents;

// The event hub of the store that is serving.
TableEvents& currentEvents();

class TableHandle {
 public:
  explicit constexpr TableHandle(std::string_view name) : name_(name), id_(idOf(name)) {}

  Table& get() { return table_ && !table_->deleted() ? *table_ : lookUp(); }

 private:
  Table& lookUp();

  std::string_view name_;
  Id id_;
  std::shared_ptr<Table> table_;
};

class ColumnHandle {
 public:
  constexpr ColumnHandle(Table& (*table)(), ColumnSchema schema) : table_(table), schema_(schema) {}

  Column& get() { return column_ && !column_->deleted ? *column_ : lookUp(); }

 private:
  Column& lookUp();

  Table& (*table_)();
  ColumnSchema schema_;
  std::shared_ptr<Column> column_;
};

}  // namespace farshore::tables
