#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/support/asset_directory.hpp"
#include "platform/support/enum_names.hpp"
#include "platform/support/split.hpp"
#include "tables/all_tables.hpp"
#include "tables/cost.hpp"
#include "tables/table_store.hpp"

namespace farshore::shipped {

// The tables that ship with the game, to be held to the rules that their readers rely on.
class ShippedTables : public testing::Test {
 protected:
  tables::TableStore store{platform::assetDirectory() / "tables"};
};

// Runs `check` on every row of a table; a failure names the row. A table with no rows fails,
// since a check of no rows would pass whatever the check.
template <typename View, typename Check>
void eachRow(Check check) {
  EXPECT_FALSE(View::rows().empty()) << View::kTableName << ".tsv has no rows";
  for (const View row : View::rows()) {
    SCOPED_TRACE(testing::Message() << View::kTableName << ".tsv, row " << row.f_name());
    check(row);
  }
}

// The keys of a table's rows. Two rows with the same key fail the test.
template <typename View, typename KeyOf>
auto uniqueKeys(KeyOf keyOf) {
  std::set<std::decay_t<std::invoke_result_t<KeyOf, View>>> keys;
  eachRow<View>([&](View row) { EXPECT_TRUE(keys.insert(keyOf(row)).second) << "repeated key"; });
  return keys;
}

// A table's rows by group, each group in table order.
template <typename View, typename KeyOf>
auto groupRows(KeyOf keyOf) {
  std::map<std::decay_t<std::invoke_result_t<KeyOf, View>>, std::vector<View>> groups;
  for (const View row : View::rows()) groups[keyOf(row)].push_back(row);
  return groups;
}

template <typename View>
bool standTogether(const std::vector<View>& group) {
  return group.back().index() - group.front().index() + 1 == std::ssize(group);
}

template <typename View>
std::set<int> idsOf() {
  return uniqueKeys<View>([](View row) { return row.f_iID(); });
}

inline std::set<int> clerkIds() {
  return uniqueKeys<D_ClerkIdentity>([](auto row) { return row.f_ID(); });
}

inline bool hasUiText(tUiCategory category, int number) {
  return D_UiLocalize::FindEntity(
             [&](auto row) { return row.f_tUiCategory() == category && row.f_ID() == number; })
      .has_value();
}

inline D_ItemInfo itemWithId(int id) {
  const auto item = D_ItemInfo::FindEntity([&](auto row) { return row.f_iID() == id; });
  if (!item) throw tables::TableError("the catalogue has no item " + std::to_string(id));
  return *item;
}

using platform::split;

inline auto IsCost() { return testing::MatchesRegex(" *([0-9]+|[0-9]{1,3}(,[0-9]{3})+) *"); }
inline auto IsBetween(int low, int high) {
  return testing::AllOf(testing::Ge(low), testing::Le(high));
}

}  // namespace farshore::shipped
