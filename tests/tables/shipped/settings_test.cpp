/*
 * Checks the shipped settings tables for rules that the readers of their rows rely on. The first
 * test compares the loaded columns with the schemas of the registered row factories; the others
 * read rows through the static row views. The fixture has loaded the store by then, so a table
 * that cannot be loaded fails before a test body runs.
 */
#include "tables/shipped/shipped_tables.hpp"

namespace farshore::shipped {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

TEST_F(ShippedTables, EnumColumnsNameTheEnumThatTheirViewReads) {
  for (const auto* factory : tables::rowFactories()) {
    const auto table = store.find(tables::idOf(factory->tableName()));
    for (const auto& schema : factory->columns()) {
      EXPECT_EQ(table->column(schema)->kindName, schema.kindName)
          << factory->tableName() << ", " << schema.name;
    }
  }
}

TEST_F(ShippedTables, PreferenceDefaultsHaveTheTypeOfTheirKey) {
  // MatchesRegex matches the whole default, so "1.5" is no int. Nine digits at most, 999999999,
  // stay below the int limit of 2147483647.
  const std::map<tOfIndex, std::pair<std::string, std::string>> prefixAndForm{
      {tOfIndex::t_Bool, {"b_", "[Tt]rue|[Ff]alse|TRUE|FALSE"}},
      {tOfIndex::t_Int, {"i_", "-?[0-9]{1,9}"}},
      {tOfIndex::t_Float, {"f_", "-?[0-9]+(\\.[0-9]+)?"}},
      {tOfIndex::t_String, {"s_", ".*"}}};
  eachRow<D_playerPrefsList>([&](auto row) {
    const auto& [prefix, form] = prefixAndForm.at(row.f_tOfIndex());
    EXPECT_THAT(platform::enumName(row.f_tPlayerPrefs()), StartsWith(prefix));
    EXPECT_THAT(row.f_BaseIndex(), MatchesRegex(form));
  });

  // A default language would keep the device's own from ever being chosen.
  EXPECT_THAT(uniqueKeys<D_playerPrefsList>([](auto row) { return row.f_tPlayerPrefs(); }),
              Not(Contains(tPlayerPrefs::i_VevurLanguge)));
}

TEST_F(ShippedTables, TheSpeedUpHasOneLength) {
  // Stops the test unless the single row is there, since row 0 is read next.
  ASSERT_THAT(uniqueKeys<D_timerList>([](auto row) { return row.f_tTimerCategory(); }),
              ElementsAre(tTimerCategory::WorldSpeedTimer));
  EXPECT_GT(D_timerList::GetEntity(0).f_iTime(), 0);
}

TEST_F(ShippedTables, ANewGameHasAWalletAndGoodsFromTheCatalogue) {
  const auto wallet = D_StartingVariableIndex::GetEntity(0);
  EXPECT_THAT(wallet.f_GoldCoin(), MatchesRegex("[0-9]+"));
  EXPECT_GE(wallet.f_ItemLicenseLV(), 1);
  eachRow<D_StartingItem>([](auto row) {
    // An id that the catalogue lacks throws in itemWithId, which fails the test too.
    EXPECT_EQ(itemWithId(row.f_ID()).f_tItemPanelType(), tItemPanelType::item);
    EXPECT_GE(row.f_iItemAmount(), 1);
  });
}

}  // namespace
}  // namespace farshore::shipped
