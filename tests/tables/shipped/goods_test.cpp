#include <cstdint>
#include <limits>

#include "tables/shipped/shipped_tables.hpp"

namespace farshore::shipped {
namespace {

using enum tItemPanelType;
using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::IsSupersetOf;
using testing::MatchesRegex;
using testing::Not;

TEST_F(ShippedTables, GoodsAndRelicsShareOneSetOfIds) {
  std::set<int> ids = idsOf<D_ItemInfo>();
  for (const auto& relics : {idsOf<D_relicInfo>(), idsOf<D_MythRelicInfo>()}) {
    for (const int id : relics) EXPECT_TRUE(ids.insert(id).second) << id;
  }
  EXPECT_THAT(ids, Not(Contains(0)));
  EXPECT_THAT(ids, IsSupersetOf({10303, 11100})) << "alerts show these two pictures";
}

TEST_F(ShippedTables, TheCatalogueRisesLevelByLevelEachOpenedByItsLicence) {
  int level = 0;
  eachRow<D_ItemInfo>([&](auto row) {
    if (row.index() > 0 && row.f_ilicenseLevel() == level) return;
    EXPECT_EQ(row.f_ilicenseLevel(), ++level);
    EXPECT_THAT(row.f_tItemPanelType(), AnyOf(license, MythRelicLicense));
  });
}

TEST_F(ShippedTables, PricesLieWithinTheirBoundsAndOnlyGoodsMove) {
  eachRow<D_ItemInfo>([](auto row) {
    ASSERT_THAT(
        (std::vector{row.f_sBaseCost(), row.f_sMinimumMaginotCost(), row.f_sMaxMaginotCost()}),
        Each(IsCost()));
    ASSERT_THAT(row.f_sFluctuationBasCost(), MatchesRegex("[-+]?[0-9]+"));
    const auto base = parseCost(row.f_sBaseCost());
    const auto lowest = parseCost(row.f_sMinimumMaginotCost());
    const auto highest = parseCost(row.f_sMaxMaginotCost());
    const std::int64_t step = std::stoll(row.f_sFluctuationBasCost());
    if (row.f_tItemPanelType() == item) {
      EXPECT_LT(lowest, base);
      EXPECT_LT(base, highest);
      EXPECT_THAT(step, IsBetween(1, std::numeric_limits<int>::max()));
      EXPECT_GE(row.f_iExpirationDate(), 1);
    } else {
      EXPECT_EQ(lowest, base);
      EXPECT_EQ(highest, base);
      EXPECT_EQ(step, 0);
    }
  });
}

TEST_F(ShippedTables, CatalogueRowsPointAtThingsThatExist) {
  eachRow<D_ItemInfo>([](auto row) {
    EXPECT_TRUE(hasUiText(tUiCategory::itemMajorClass, static_cast<int>(row.f_tMajorClass())));
    if (row.f_iReplacementItemID() != 0) {
      EXPECT_THAT(itemWithId(row.f_iReplacementItemID()).f_tItemPanelType(),
                  Not(AnyOf(item, license)));
    }
  });
  EXPECT_THAT(D_itemCosetVersion::GetEntity(0).f_costVersion(), MatchesRegex("[0-9]+(\\.[0-9]+)*"));
  EXPECT_THAT(uniqueKeys<D_itemReward>([](auto row) { return row.f_tItemPanelType(); }),
              IsSupersetOf({license, humanVisa, elfVisa, orcVisa}));
}

TEST_F(ShippedTables, EveryPriceScenarioIsOneBlockOfTheSameSizeAndWeight) {
  const auto blocks =
      groupRows<D_FluctuationScenario>([](auto row) { return row.f_tFluctuationScenario(); });
  const auto weightOf = [&](tFluctuationScenario scenario) {
    std::int64_t total = 0;
    for (const auto row : blocks.at(scenario)) total += row.f_iPercentage();
    return total;
  };
  constexpr auto kBase = tFluctuationScenario::baseScenario;

  eachRow<D_FluctuationScenario>([](auto row) { EXPECT_GE(row.f_iPercentage(), 0); });
  EXPECT_LT(weightOf(kBase), std::numeric_limits<int>::max());
  for (const auto scenario : platform::kEnumValues<tFluctuationScenario>) {
    SCOPED_TRACE(platform::enumName(scenario));
    EXPECT_TRUE(standTogether(blocks.at(scenario)));
    EXPECT_EQ(blocks.at(scenario).size(), blocks.at(kBase).size());
    EXPECT_EQ(weightOf(scenario), weightOf(kBase));
  }
}

TEST_F(ShippedTables, RelicsHaveKnownBuffsAndAPrice) {
  eachRow<D_relicInfo>([](auto row) {
    for (const auto& buff : {row.f_buff0(), row.f_buff1(), row.f_buff2()}) {
      EXPECT_TRUE(platform::tryParseEnum<tBuff>(buff)) << buff;
    }
    EXPECT_GT(row.f_flowerCost(), 0);
  });
  eachRow<D_MythRelicInfo>([](auto row) { EXPECT_THAT(row.f_sBaseCost(), IsCost()); });
}

}  // namespace
}  // namespace farshore::shipped
