#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace farshore::tables {

// A fault in a table's file, or a request that the tables cannot answer.
class TableError : public std::runtime_error {
 public:
  // A fault whose place is not known yet. The reading of a row gives it the row's line
  // (RowView::readRows).
  explicit TableError(const std::string& fault) : std::runtime_error(fault) {}

  // A fault at a place in a table's file; lines count from 1. An empty `column` stands for the
  // whole line.
  TableError(std::string_view file, int line, std::string_view column, std::string_view fault);

  // Whether the message names the file and line at fault.
  bool hasPlace() const { return hasPlace_; }

 private:
  bool hasPlace_ = false;
};

// A cell that its reader cannot use, such as a text that is not a cost. The reading of the row
// names the row's line and the column that was read last, which is the cell's when the reader
// checks what it reads at once.
class CellError : public TableError {
 public:
  explicit CellError(const std::string& fault) : TableError(fault) {}
};

// A saved game that names what the tables no longer hold, such as a store whose row was removed.
// The tables were changed under the save, which is sound in itself: nothing is set aside.
class SaveDisagreesWithTables : public TableError {
 public:
  // `saved` says what the save holds ("store 220"), `table` is the file that lacks it, and
  // `lacks` says how, as in "StartingStore.tsv has no row of store 220".
  SaveDisagreesWithTables(std::string_view saveFile, std::string_view saved, std::string_view table,
                          std::string_view lacks = "has no row of");
};

// The 128-bit identity of a table, a column or a row.
struct Id {
  std::uint64_t high = 0;
  std::uint64_t low = 0;

  bool operator==(const Id&) const = default;
};

// The id of a table or column: two FNV-1a hashes of its name, from different seeds.
constexpr Id idOf(std::string_view name) {
  constexpr std::uint64_t kPrime = 0x100000001b3;
  Id id{0xcbf29ce484222325, 0x6c62272e07bb0142};
  for (const char letter : name) {
    id.high = (id.high ^ static_cast<unsigned char>(letter)) * kPrime;
    id.low = (id.low ^ static_cast<unsigned char>(letter)) * kPrime;
  }
  return id;
}

enum class Kind { RowName, Integer, Float, Boolean, Text, Enum };

// One value of a table. An enum's member is held as its number.
using Cell = std::variant<std::string, int, float, bool>;

// One column of a table, with its value in every row.
struct Column {
  std::string name;
  Id id;
  Kind kind = Kind::Text;
  std::string kindName;  ///< As the file's second line has it.
  std::vector<Cell> cells;
  bool deleted = false;  ///< Tells whoever cached this column to look it up again.
};

// What a row view expects of a column.
struct ColumnSchema {
  constexpr ColumnSchema(std::string_view name, Kind kind, std::string_view kindName)
      : name(name), id(idOf(name)), kind(kind), kindName(kindName) {}

  std::string_view name;
  Id id;
  Kind kind;
  std::string_view kindName;
};

// One static table, held column by column; the first column is the rows' names. Tables and
// columns are shared with the row views' caches, which may outlive the store they came from.
class Table {
 public:
  // `file` is what errors call the table. The columns are equally long, and there is at least one.
  // `rowLines` gives the line of the file on which each row starts, where it is known.
  Table(std::string_view name, std::string file, std::vector<Column> columns,
        std::vector<int> rowLines = {});

  Id id() const { return id_; }
  const std::string& file() const { return file_; }
  int rowCount() const { return static_cast<int>(rowIds_.size()); }

  // The line of the file on which the row at `index` starts; 0 for a row that no file holds.
  int rowLine(int index) const;
  // Whether `column` is one of this table's.
  bool holds(const Column& column) const;

  // The column that `schema` describes; throws if it is missing or of another kind.
  std::shared_ptr<Column> column(const ColumnSchema& schema) const;

  // Throws unless the table has a row at `index`.
  void requireRow(int index) const;
  Id rowId(int index) const;
  std::optional<int> findRow(Id rowId) const;
  std::optional<int> findRow(std::string_view rowName) const;

  // Appends a row of zeros and empty texts, and returns its index.
  int addRow(std::optional<Id> rowId = std::nullopt);
  void clearRows();

  // True once the store no longer serves this table.
  bool deleted() const { return deleted_; }
  void setDeleted(bool deleted);

 private:
  Id nextRowId() const;

  Id id_;
  std::string file_;
  std::vector<std::shared_ptr<Column>> columns_;
  std::vector<Id> rowIds_;
  std::vector<int> rowLines_;
  bool deleted_ = false;
};

}  // namespace farshore::tables
