#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "tables/store/table.hpp"

namespace farshore::tables {

// Tells its listeners the name of each table that a store takes in.
class TableEvents {
 public:
  using Listener = std::function<void(std::string_view tableName)>;

  void subscribe(Listener listener);
  void tableChanged(std::string_view tableName) const;

 private:
  std::vector<Listener> listeners_;
};

// Holds the static tables, and serves them to every row view for as long as it lives. Stores nest
// like scopes: a newer one hides the older, which serves again once the newer is gone.
class TableStore {
 public:
  // A store with no tables yet.
  TableStore();

  // Loads all of the game's tables and checks their columns against the row views. Throws a
  // TableError that names the file, line and column at fault.
  explicit TableStore(const std::filesystem::path& directory);

  TableStore(const TableStore&) = delete;
  TableStore& operator=(const TableStore&) = delete;
  ~TableStore();

  // The newest living store; throws if there is none.
  static TableStore& current();

  // Adds or replaces a table, given as the text of its file. It may leave columns out: such a
  // column fails only when it is read.
  void overlay(std::string_view tableName, std::string_view text);

  // The table with this id, or null.
  std::shared_ptr<Table> find(Id tableId) const;

  TableEvents& events() { return events_; }

 private:
  void startServing();
  void flagTables(bool deleted);

  std::vector<std::shared_ptr<Table>> tables_;
  TableEvents events_;
};

}  // namespace farshore::tables
