#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "tables/enums.hpp"
#include "tables/store/for_each_macro.hpp"
#include "tables/store/handles.hpp"
#include "tables/store/row.hpp"

namespace farshore::tables {

inline constexpr ColumnSchema kNameColumn{"name", Kind::RowName, "string"};

template <typename Value>
inline constexpr Kind kKindOf = std::is_enum_v<Value>          ? Kind::Enum
                                : std::is_same_v<Value, int>   ? Kind::Integer
                                : std::is_same_v<Value, float> ? Kind::Float
                                : std::is_same_v<Value, bool>  ? Kind::Boolean
                                                               : Kind::Text;

// The shape that all row views share. A view is a typed window onto one row of one table of the
// current TableStore; FARSHORE_TABLE adds the table's own columns to it.
template <typename View>
class RowView : public Row {
 public:
  using Filter = std::function<bool(const View&)>;
  using Sort = std::function<bool(const View&, const View&)>;  ///< True if the first goes first.

  class Factory final : public RowFactory {
   public:
    Row NewEntity(Table& table) const override { return View(table); }
    Row NewEntity(Table& table, Id entityId) const override { return View(table, entityId); }
    std::string_view tableName() const override { return View::kTableName; }
    std::span<const ColumnSchema> columns() const override { return View::kColumns; }
  };

  // Each of these four appends a blank row. To look at an existing one, use GetEntity.
  RowView() : RowView(MetaDefault()) {}
  explicit RowView(Id entityId) : RowView(MetaDefault(), entityId) {}
  explicit RowView(Table& table) : Row(table.addRow()) {}
  RowView(Table& table, Id entityId) : Row(table.addRow(entityId)) {}

  static Table& MetaDefault() {
    static constinit TableHandle _metaDefault(View::kTableName);
    return _metaDefault.get();
  }

  static TableEvents& Events() { return currentEvents(); }
  static int CountEntities() { return MetaDefault().rowCount(); }

  // Throws if there is no row at `index`.
  static View GetEntity(int index) {
    MetaDefault().requireRow(index);
    return View(Row(index));
  }

  static std::optional<View> GetEntity(Id entityId) {
    return viewAt(MetaDefault().findRow(entityId));
  }
  static std::optional<View> GetEntity(std::string_view entityName) {
    return viewAt(MetaDefault().findRow(entityName));
  }

  static View NewEntity() { return View(Factory().NewEntity(MetaDefault())); }

  // Every row, in table order.
  static std::vector<View> rows() {
    std::vector<View> views;
    const int count = CountEntities();
    views.reserve(count);
    for (int index = 0; index < count; ++index) views.push_back(View(Row(index)));
    return views;
  }

  // Runs `read` on every row, in table order. What goes wrong while a row is read, be it a cell
  // that cannot be converted or a key that is repeated or missing, names that row's file and line.
  template <typename Read>
  static void readRows(const Read& read) {
    for (const View& row : rows()) row.reading([&] { read(row); });
  }

  // Runs `read` as the reading of this row, as readRows does, and returns what it returns.
  template <typename Read>
  decltype(auto) reading(Read&& read) const {
    return readingRow(MetaDefault(), index(), std::forward<Read>(read));
  }

  static std::optional<View> FindEntity(const Filter& filter = {}) {
    for (int index = 0; index < CountEntities(); ++index) {
      const View view{Row(index)};
      if (!filter || filter(view)) return view;
    }
    return std::nullopt;
  }

  // Appends the accepted rows to `result`; only they are sorted, not what it held before.
  static std::vector<View> FindEntities(const Filter& filter = {}, std::vector<View> result = {},
                                        const Sort& sort = {}) {
    const auto held = std::ssize(result);
    for (int index = 0; index < CountEntities(); ++index) {
      const View view{Row(index)};
      if (!filter || filter(view)) result.push_back(view);
    }
    if (sort) std::stable_sort(result.begin() + held, result.end(), sort);
    return result;
  }

  static void ForEachEntity(const std::function<void(const View&)>& action,
                            const Filter& filter = {}, const Sort& sort = {}) {
    for (const View& view : FindEntities(filter, {}, sort)) action(view);
  }

  static Column& _f_name() {
    static constinit ColumnHandle handle(MetaDefault, kNameColumn);
    return handle.get();
  }
  const std::string& f_name() const { return read<std::string>(_f_name()); }
  void f_name(const std::string& value) const { write(_f_name(), value); }

 private:
  explicit RowView(Row row) : Row(row) {}

  static std::optional<View> viewAt(std::optional<int> index) {
    if (!index) return std::nullopt;
    return View(Row(*index));
  }
};

}  // namespace farshore::tables

// Declares the row view D_<Name> of <Name>.tsv from its (kind, column) pairs, `name` left out.
// Column c is read by f_c() and written by f_c(value); _f_c() is its handle.
#define FARSHORE_TABLE(Name, ...)                                                     \
  class D_##Name : public tables::RowView<D_##Name> {                                 \
   public:                                                                            \
    using RowView::RowView;                                                           \
    static constexpr std::string_view kTableName = #Name;                             \
    static constexpr tables::ColumnSchema kColumns[] = {                              \
        tables::kNameColumn, FARSHORE_FOR_EACH(FARSHORE_COLUMN_SCHEMA, __VA_ARGS__)}; \
    FARSHORE_FOR_EACH(FARSHORE_COLUMN_MEMBERS, __VA_ARGS__)                           \
  }

#define FARSHORE_COLUMN_SCHEMA(Type, column) {#column, tables::kKindOf<Type>, #Type},

#define FARSHORE_COLUMN_MEMBERS(Type, column)                                              \
  static tables::Column& _f_##column() {                                                   \
    static constinit tables::ColumnHandle handle(MetaDefault,                              \
                                                 {#column, tables::kKindOf<Type>, #Type}); \
    return handle.get();                                                                   \
  }                                                                                        \
  tables::ReadAs<Type> f_##column() const { return read<Type>(_f_##column()); }            \
  void f_##column(const Type& value) const { write(_f_##column(), value); }
