/*
 * Fills the handles from whichever store is current when they look, so once their old target is
 * flagged deleted they move to that store's data.
 */
#include "tables/store/handles.hpp"

#include <fmt/core.h>

#include "tables/table_store.hpp"

namespace farshore::tables {

TableEvents& currentEvents() { return TableStore::current().events(); }

Table& TableHandle::lookUp() {
  table_ = TableStore::current().find(id_);
  if (!table_) throw TableError(fmt::format("{}.tsv: the table is not loaded", name_));
  return *table_;
}

Column& ColumnHandle::lookUp() {
  column_ = table_().column(schema_);
  return *column_;
}

}  // namespace farshore::tables
