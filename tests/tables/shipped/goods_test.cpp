/*
 * Checks the goods catalogue, the relics that share its ids, and the scenarios that move prices.
 * The simpler tests pin down rules that the later ones build on: costs parse, rows rise level by
 * level, ids encode level and kind, and every scenario block has the same total weight. On that
 * footing the market test replays price moves for each of the goods and measures whether selling
 * pays. Rows of type item are the goods with a moving price; the other types are licences, visas
 * and the like, with a fixed one.
 */
#include <cstdint>
#include <limits>
#include <random>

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

// Both bounds are included, so a ratio of exactly 3.0 or 4.0 passes.
auto Within(double low, double high) { return testing::AllOf(testing::Ge(low), testing::Le(high)); }

TEST_F(ShippedTables, GoodsAndRelicsShareOneSetOfIds) {
  std::set<int> ids = idsOf<D_ItemInfo>();
  for (const auto& relics : {idsOf<D_relicInfo>(), idsOf<D_MythRelicInfo>()}) {
    // insert reports false in second when the id is already taken, by the catalogue or by the
    // other relic table.
    for (const int id : relics) EXPECT_TRUE(ids.insert(id).second) << id;
  }
  // The catalogue uses 0 as a replacement id to say that there is no replacement, so no real thing
  // may have it.
  EXPECT_THAT(ids, Not(Contains(0)));
  EXPECT_THAT(ids, IsSupersetOf({10303, 11100})) << "alerts show these two pictures";
}

TEST_F(ShippedTables, TheCatalogueRisesLevelByLevelEachOpenedByItsLicence) {
  int level = 0;
  eachRow<D_ItemInfo>([&](auto row) {
    // Only the first row of each level goes on to the checks. Levels 1, 1, 2 pass; 1, 3 fails
    // because 2 was due, and so does a return to an earlier level. The index test keeps a first
    // row of level 0 from slipping through as a repeat.
    if (row.index() > 0 && row.f_ilicenseLevel() == level) return;
    EXPECT_EQ(row.f_ilicenseLevel(), ++level);
    EXPECT_THAT(row.f_tItemPanelType(), AnyOf(license, MythRelicLicense));
  });
}

TEST_F(ShippedTables, PricesLieWithinTheirBoundsAndOnlyGoodsMove) {
  eachRow<D_ItemInfo>([](auto row) {
    // Fatal, so that text which is not a cost is never handed to parseCost below.
    ASSERT_THAT(
        (std::vector{row.f_sBaseCost(), row.f_sMinimumMaginotCost(), row.f_sMaxMaginotCost()}),
        Each(IsCost()));
    // Declared outside the macro, whose statement has a scope of its own, because the value is
    // needed afterwards.
    std::int32_t step = 0;
    ASSERT_NO_THROW(step = parseStep(row.f_sFluctuationBasCost()));
    const auto base = parseCost(row.f_sBaseCost());
    const auto lowest = parseCost(row.f_sMinimumMaginotCost());
    const auto highest = parseCost(row.f_sMaxMaginotCost());
    // Goods need room to move both ways and a step of at least 1. For everything else the three
    // costs coincide and the step is 0, which keeps the price still.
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
      // Whatever takes an item's place has to be of another kind than goods or an ordinary
      // licence.
      EXPECT_THAT(itemWithId(row.f_iReplacementItemID()).f_tItemPanelType(),
                  Not(AnyOf(item, license)));
    }
  });
  // The whole text has to match: "1.0.12" passes, while "1." and "v1" do not.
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
  // The market test adds up the same weights in an int, so the total has to fit in one.
  EXPECT_LT(weightOf(kBase), std::numeric_limits<int>::max());
  for (const auto scenario : platform::kEnumValues<tFluctuationScenario>) {
    SCOPED_TRACE(platform::enumName(scenario));
    EXPECT_TRUE(standTogether(blocks.at(scenario)));
    EXPECT_EQ(blocks.at(scenario).size(), blocks.at(kBase).size());
    // One range of random numbers, taken from the base block, serves every scenario in the market
    // test. A lighter block would give its last outcome more than its share, and a heavier one
    // would have outcomes that are never drawn.
    EXPECT_EQ(weightOf(scenario), weightOf(kBase));
  }
}

TEST_F(ShippedTables, IdsFollowTheLicenceTheyBelongTo) {
  std::map<int, std::set<int>> goodsOfLevel;
  eachRow<D_ItemInfo>([&](auto row) {
    const int level = row.f_ilicenseLevel();
    // Level 3 has licence 10300 and goods 10301 to 10304. At level 11 the formula gives 11100, the
    // id required of the MythRelicLicense row.
    const int licence = 10000 + 100 * level;
    switch (row.f_tItemPanelType()) {
      case license:
        EXPECT_EQ(row.f_iID(), licence);
        EXPECT_THAT(level, IsBetween(1, 10));
        break;
      case MythRelicLicense:
        EXPECT_EQ(row.f_iID(), 11100);
        EXPECT_EQ(itemWithId(11000).f_iReplacementItemID(), 11100);
        break;
      case item:
        // Dropping the last two digits of a goods id must leave its licence; those two digits are
        // the kind, collected per level and compared below.
        EXPECT_EQ(row.f_iID() - row.f_iID() % 100, licence);
        goodsOfLevel[level].insert(row.f_iID() % 100);
        break;
      default:
        EXPECT_THAT(row.f_iID(), IsBetween(20100, 20399)) << "visas are numbered by district";
    }
  });
  ASSERT_EQ(goodsOfLevel.size(), 11U);
  for (const auto& [level, kinds] : goodsOfLevel) {
    EXPECT_THAT(kinds, testing::ElementsAre(1, 2, 3, 4)) << "level " << level;
  }

  const auto numberedFrom = [](const std::set<int>& ids, int first) {
    // Ids in a set are distinct and sorted, so the two ends and the size prove that there is no
    // gap: three ids from 30001 must end at 30003. The size is tested first because an empty set
    // has no first element to read.
    return ids.size() > 0 && *ids.begin() == first && *ids.rbegin() == first + std::ssize(ids) - 1;
  };
  EXPECT_TRUE(numberedFrom(idsOf<D_relicInfo>(), 30001));
  EXPECT_TRUE(numberedFrom(idsOf<D_MythRelicInfo>(), 40001));
}

// A new player's goods cost a few tens of thousands, so that a single step shows in the price;
// each level's goods cost three to four times those of the level before.
TEST_F(ShippedTables, GoodsStartNearFortyThousandAndRiseThreeToFourTimesALevel) {
  std::map<int, double> costOfKind;
  eachRow<D_ItemInfo>([&](auto row) {
    if (row.f_tItemPanelType() != item) return;
    const auto cost = static_cast<double>(platform::toInt64(parseCost(row.f_sBaseCost())));
    if (row.f_ilicenseLevel() == 1) {
      EXPECT_THAT(cost, Within(30'000, 60'000));
    }
    const int kind = row.f_iID() % 100;
    // Compares with the same kind one level earlier, which works because catalogue rows come in
    // order of level. A kind costing 40,000 and then 140,000 gives 3.5.
    if (costOfKind.contains(kind)) {
      EXPECT_THAT(cost / costOfKind[kind], Within(3.0, 4.0));
    }
    costOfKind[kind] = cost;
  });
}

// Goods are bought at their base cost, so a market has to pay more than that on the whole, and
// still dip below it now and then. The walk follows the price move's own rules, from a new price.
TEST_F(ShippedTables, MarketsPayAFifthToAHalfOverCostAndFallBelowItNowAndThen) {
  // One row of a scenario block: the running total of weights up to and including it, the number
  // of price steps it moves, and the scenario that follows.
  struct Outcome {
    int reach;
    int steps;
    tFluctuationScenario next;
  };
  using enum tFluctuationScenario;
  std::map<tFluctuationScenario, std::vector<Outcome>> outcomes;
  for (const auto& [scenario, rows] :
       groupRows<D_FluctuationScenario>([](auto row) { return row.f_tFluctuationScenario(); })) {
    int reach = 0;
    for (const auto row : rows) {
      // Weights 30, 50 and 20 become reaches 30, 80 and 100, so a draw is settled by the first
      // reach that is not below it.
      reach += row.f_iPercentage();
      outcomes[scenario].push_back({reach, row.f_iFluctuationsRate(), row.f_nextCase()});
    }
  }
  const int top = outcomes.at(baseScenario).back().reach;
  constexpr int kMoves = 100'000;

  eachRow<D_ItemInfo>([&](auto row) {
    if (row.f_tItemPanelType() != item) return;
    const std::int64_t base = platform::toInt64(parseCost(row.f_sBaseCost()));
    const std::int64_t lowest = platform::toInt64(parseCost(row.f_sMinimumMaginotCost()));
    const std::int64_t highest = platform::toInt64(parseCost(row.f_sMaxMaginotCost()));
    const std::int64_t step = std::stoll(row.f_sFluctuationBasCost());
    // Seeded with the item's id, so each run repeats the same walk and a failure can be
    // reproduced.
    std::mt19937 chance(row.f_iID());
    // Both ends can be drawn. With reaches 30, 80 and 100, the numbers 0 to 30 take the first
    // outcome and 31 to 80 the second.
    std::uniform_int_distribution<int> draw(0, top);
    std::int64_t price = base;
    auto scenario = baseScenario;
    double margin = 0;
    int movesBelow = 0;
    for (int move = 0; move < kMoves; ++move) {
      const auto& block = outcomes.at(scenario);
      const int drawn = draw(chance);
      const auto outcome = std::ranges::find_if(block, [&](auto o) { return o.reach >= drawn; });
      // Falls back on the last outcome if a block's weights end short of the number drawn.
      const Outcome& taken = outcome == block.end() ? block.back() : *outcome;
      price += step * taken.steps;
      // The base scenario never follows itself; the chaos scenario takes its place.
      scenario =
          scenario == baseScenario && taken.next == baseScenario ? ScenarioChaos : taken.next;
      // At either bound the price is held there and the scenario is forced, whatever the row named
      // as next. This comes after the choice above so that it has the last word.
      if (price <= lowest) {
        price = lowest;
        scenario = Scenario0;
      } else if (price >= highest) {
        price = highest;
        scenario = Scenario3;
      }
      // A price of 130 on a base of 100 adds 0.30; divided by the number of moves, the sum is the
      // average gain over cost.
      margin += static_cast<double>(price - base) / static_cast<double>(base);
      movesBelow += price < base ? 1 : 0;
    }
    EXPECT_THAT(margin / kMoves, Within(0.20, 0.50));
    EXPECT_THAT(static_cast<double>(movesBelow) / kMoves, Within(0.10, 0.25));
  });
}

TEST_F(ShippedTables, RelicsHaveKnownBuffsAndAPrice) {
  eachRow<D_relicInfo>([](auto row) {
    // Buffs are stored as text, so a misspelt name would show only when it is parsed.
    for (const auto& buff : {row.f_buff0(), row.f_buff1(), row.f_buff2()}) {
      EXPECT_TRUE(platform::tryParseEnum<tBuff>(buff)) << buff;
    }
    EXPECT_GT(row.f_flowerCost(), 0);
  });
  eachRow<D_MythRelicInfo>([](auto row) { EXPECT_THAT(row.f_sBaseCost(), IsCost()); });
}

}  // namespace
}  // namespace farshore::shipped
