/*
 * Keeps the living stores in one static list whose last entry serves. A store flags the tables of
 * the one it hides as deleted and unflags them when it goes, so that of nested stores only the
 * newest has live tables.
 */
#include "tables/table_store.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "tables/all_tables.hpp"
#include "tables/store/table_file.hpp"

namespace farshore::tables {
namespace {

std::vector<TableStore*>& livingStores() {
  static std::vector<TableStore*> stores;
  return stores;
}

}  // namespace

void TableEvents::subscribe(Listener listener) { listeners_.push_back(std::move(listener)); }

void TableEvents::tableChanged(std::string_view tableName) const {
  for (const Listener& listener : listeners_) listener(tableName);
}

TableStore::TableStore() { startServing(); }

TableStore::TableStore(const std::filesystem::path& directory) {
  for (const RowFactory* factory : rowFactories()) {
    auto table = std::make_shared<Table>(readTable(directory, factory->tableName()));
    for (const ColumnSchema& schema : factory->columns()) table->column(schema);
    tables_.push_back(std::move(table));
  }
  // Comes last, so a table that fails to load leaves the list and the older store's flags as they
  // were.
  startServing();
}

// The store must leave the list before current() is asked, or it would unflag its own tables.
TableStore::~TableStore() {
  flagTables(true);
  std::erase(livingStores(), this);
  if (!livingStores().empty()) current().flagTables(false);
}

TableStore& TableStore::current() {
  if (livingStores().empty()) throw TableError("the tables have not been loaded");
  return *livingStores().back();
}

void TableStore::overlay(std::string_view tableName, std::string_view text) {
  // Parsing comes before any change, so a TableError leaves the old table in place.
  auto table =
      std::make_shared<Table>(parseTable(tableName, fmt::format("{}.tsv", tableName), text));
  if (const auto replaced = find(table->id())) {
    replaced->setDeleted(true);
    std::erase(tables_, replaced);
  }
  tables_.push_back(std::move(table));
  events_.tableChanged(tableName);
}

std::shared_ptr<Table> TableStore::find(Id tableId) const {
  const auto found = std::ranges::find(tables_, tableId, &Table::id);
  return found == tables_.end() ? nullptr : *found;
}

// The older store is flagged before the push, while current() still means that one.
void TableStore::startServing() {
  if (!livingStores().empty()) current().flagTables(true);
  livingStores().push_back(this);
}

void TableStore::flagTables(bool deleted) {
  for (const auto& table : tables_) table->setDeleted(deleted);
}

}  // namespace farshore::tables
