/*
 * Checks the tables of kingdoms, districts, stores, visas and facilities, and the rewards found in
 * them. The table of open kingdoms is the reference: allDistricts and allFacilities build from it
 * the full sets of pairs that the other tables must cover exactly. Most order checks keep a
 * counter per pair or per tribe and raise it row by row, so they test the sequence of rows as well
 * as the values. Several ids are computed from tribe, district and position, which ties the row
 * order to the numbers.
 */
#include "tables/shipped/shipped_tables.hpp"

namespace farshore::shipped {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using District = std::pair<tKingdomTribe, int>;
using Facility = std::pair<tKingdomTribe, tKingdomProp>;

const auto tribeOf = [](auto row) { return row.f_tKingdomTribe(); };
const auto districtOf = [](auto row) {
  return District(row.f_tKingdomTribe(), row.f_districtNum());
};
const auto facilityOf = [](auto row) {
  return Facility(row.f_tKingdomTribe(), row.f_tKingdomProp());
};

// Districts are numbered from 0, so a kingdom with a count of 3 yields 0, 1 and 2.
std::set<District> allDistricts() {
  std::set<District> districts;
  for (const auto kingdom : D_KindomOpen::rows()) {
    for (int number = 0; number < kingdom.f_districCount(); ++number)
      districts.emplace(tribeOf(kingdom), number);
  }
  return districts;
}

std::set<Facility> allFacilities() {
  std::set<Facility> facilities;
  for (const auto kingdom : D_KindomOpen::rows()) {
    for (const tKingdomProp prop : platform::kEnumValues<tKingdomProp>) {
      // Max closes the enum and is no facility, so no table is expected to have rows for it.
      if (prop != tKingdomProp::Max) facilities.emplace(tribeOf(kingdom), prop);
    }
  }
  return facilities;
}

// Reduces a map to its keys, so that grouped rows and counters alike can be compared with the
// expected sets.
template <typename Map>
std::set<typename Map::key_type> keysOf(const Map& map) {
  std::set<typename Map::key_type> keys;
  for (const auto& entry : map) keys.insert(entry.first);
  return keys;
}

TEST_F(ShippedTables, ThreeKingdomsHaveDistrictsAndGuestsForThreeFullLines) {
  using enum tKingdomTribe;
  // The keys come in enum order, so this fixes both which kingdoms there are and how their values
  // are ordered.
  EXPECT_THAT(uniqueKeys<D_KindomOpen>(tribeOf), ElementsAre(human, elf, orc));
  EXPECT_THAT(uniqueKeys<D_KingdomTribePopulation>(tribeOf), ElementsAre(human, elf, orc));
  eachRow<D_KindomOpen>([](auto row) { EXPECT_GE(row.f_districCount(), 1); });
  eachRow<D_KingdomTribePopulation>([](auto row) {
    constexpr int kGuestsInFullLines = 3 * 4;
    // A negative count could hide in a sum that still adds up, so the smallest of the three is
    // checked first.
    EXPECT_GE(std::min({row.f_iHuman(), row.f_iElf(), row.f_iOrc()}), 0);
    EXPECT_EQ(row.f_sum(), row.f_iHuman() + row.f_iElf() + row.f_iOrc());
    // Strictly more than 12, so that someone is left over when all the lines are full.
    EXPECT_GT(row.f_sum(), kGuestsInFullLines);
  });
}

TEST_F(ShippedTables, StoresStandInPlotOrderAtALevelOfTheirDistrict) {
  idsOf<D_StartingStore>();
  EXPECT_EQ(keysOf(groupRows<D_StartingStore>(districtOf)), allDistricts());

  const auto levels = groupRows<D_StoreLv>(districtOf);
  std::map<District, int> plotsTaken;
  eachRow<D_StartingStore>([&](auto row) {
    // The first row of a district takes plot 0, the next 1, then 2. The id follows from it: the
    // third store in district 1 of the tribe with value 1 is 112.
    const int plot = plotsTaken[districtOf(row)]++;
    EXPECT_LT(plot, 3);
    EXPECT_EQ(row.f_iID(), static_cast<int>(tribeOf(row)) * 100 + row.f_districtNum() * 10 + plot);
    // The level is a position within the store's own district, counted from 1, and not a row
    // number in the whole level table.
    EXPECT_THAT(row.f_iStoreLvID(), IsBetween(1, std::ssize(levels.at(districtOf(row)))));
    EXPECT_EQ(row.f_tGoods(), tGoods::coin);
    // Comparing the two conditions checks both directions: store 100 must be open, and every other
    // store must be closed.
    EXPECT_EQ(row.f_tActiveCheck() == tActiveCheck::unlock, row.f_iID() == 100)
        << "a new game has the first human store open, and only that";
  });
}

// A store has two staff places; a starting clerk named to no store waits in the dormitory.
TEST_F(ShippedTables, StartingClerksWorkInAnOpenStoreTwoAtMost) {
  std::map<int, int> staff;
  eachRow<D_ClerkSaveList>([&](auto row) {
    const auto store = D_StartingStore::FindEntity(
        [&](auto candidate) { return candidate.f_iID() == row.f_iWorkingStoreID(); });
    if (!store) return;
    EXPECT_EQ(store->f_tActiveCheck(), tActiveCheck::unlock);
    // Counts this clerk before comparing, so the third one in a store fails.
    EXPECT_LE(++staff[row.f_iWorkingStoreID()], 2);
  });
  EXPECT_FALSE(staff.empty()) << "a new game starts with nobody behind a counter";
}

TEST_F(ShippedTables, EveryDistrictHasItsVisaInOrder) {
  const std::map<tKingdomTribe, tItemPanelType> visaKinds{
      {tKingdomTribe::human, tItemPanelType::humanVisa},
      {tKingdomTribe::elf, tItemPanelType::elfVisa},
      {tKingdomTribe::orc, tItemPanelType::orcVisa}};
  EXPECT_EQ(uniqueKeys<D_visaInfo>(districtOf), allDistricts());
  std::map<tKingdomTribe, int> visasSeen;
  eachRow<D_visaInfo>([&](auto row) {
    // Each tribe's visas must come in district order from 0; the counter is read before it is
    // raised.
    EXPECT_EQ(row.f_districtNum(), visasSeen[tribeOf(row)]++);
    EXPECT_EQ(itemWithId(row.f_iID()).f_tItemPanelType(), visaKinds.at(tribeOf(row)));
    // District 2 of the tribe with value 1 has visa 20102, which must also be a catalogue item of
    // that tribe's visa kind.
    EXPECT_EQ(row.f_iID(), 20000 + static_cast<int>(tribeOf(row)) * 100 + row.f_districtNum());
  });
}

TEST_F(ShippedTables, StoreLevelsRunFromOneInEveryDistrict) {
  std::map<District, int> levelsSeen;
  eachRow<D_StoreLv>([&](auto row) {
    const auto [tribe, district] = districtOf(row);
    // A district's rows may start only after the district before it has appeared; contains looks
    // without adding an entry that would upset the counts.
    EXPECT_TRUE(district == 0 || levelsSeen.contains({tribe, district - 1}));
    // Raised before it is compared, so levels start at 1 and a gap or a repeat fails.
    EXPECT_EQ(row.f_iStoreLv(), ++levelsSeen[districtOf(row)]);
    EXPECT_THAT(row.f_iStorePurchaseQuantityMini(),
                IsBetween(0, row.f_iStorePurchaseQuantityMax()));
    EXPECT_GT(row.f_fStoreSpeed(), 0);
    EXPECT_THAT(row.f_iCost(), IsCost());
  });
  EXPECT_EQ(keysOf(levelsSeen), allDistricts());
  // With the level numbers proved consecutive, the last count is also the highest level.
  for (const auto& [district, levels] : levelsSeen) EXPECT_EQ(levels, 20);
}

TEST_F(ShippedTables, FacilityLevelsRunFromOneAndArePricedByAStoreLevel) {
  const auto storeLevels = groupRows<D_StoreLv>(districtOf);
  std::map<Facility, int> topLevel;
  eachRow<D_PropData>([&](auto row) {
    EXPECT_EQ(row.f_Lv(), ++topLevel[facilityOf(row)]);
    // A facility belongs to a whole kingdom, so the store level that prices it has to exist in
    // each of that kingdom's districts.
    for (const auto& [district, levels] : storeLevels) {
      if (district.first != tribeOf(row)) continue;
      EXPECT_THAT(row.f_StartCostAsStoreLv(), IsBetween(1, std::ssize(levels)));
    }
  });
  // Fatal, because the lookups below throw for a facility that has no levels.
  ASSERT_EQ(keysOf(topLevel), allFacilities());
  for (const auto& [facility, levels] : topLevel) EXPECT_EQ(levels, 5);

  EXPECT_EQ(uniqueKeys<D_PropSaveLv>(facilityOf), allFacilities());
  // A saved level may be 0, one below the first level that has a row.
  eachRow<D_PropSaveLv>(
      [&](auto row) { EXPECT_THAT(row.f_Lv(), IsBetween(0, topLevel.at(facilityOf(row)))); });

  // The human kingdom's count decides how many landscapes are loaded for every kingdom.
  eachRow<D_KindomOpen>([&](auto row) {
    EXPECT_LE(topLevel.at({tribeOf(row), tKingdomProp::landscape}),
              topLevel.at({tKingdomTribe::human, tKingdomProp::landscape}));
  });
}

TEST_F(ShippedTables, LostArticlesCanBeDrawnAndShown) {
  using enum tGoods;
  int totalWeight = 0;
  eachRow<D_lostArticle>([&](auto row) {
    EXPECT_THAT(row.f_tGoods(),
                AnyOf(dia, flower, epicCommonConnectionCard, epicHumanConnectionCard,
                      epicElfConnectionCard, epicOrcConnectionCard));
    EXPECT_GT(row.f_amount(), 0);
    EXPECT_GE(row.f_probability(), 0);
    totalWeight += row.f_probability();
  });
  // Articles with weight 0 are allowed, but at least one must have a chance to be drawn.
  EXPECT_GT(totalWeight, 0);
}

TEST_F(ShippedTables, BountiesFollowTheLicenceLevels) {
  EXPECT_GE(D_thiefReward::CountEntities(), 1);
  eachRow<D_thiefReward>([](auto row) {
    // Licence levels start at 1 and rows at 0, which is why row 0 is the bounty of a beginner in
    // the check below.
    EXPECT_EQ(row.f_licenseLv(), row.index() + 1);
    EXPECT_THAT(row.f_reward(), IsCost());
  });

  // A player left with no gold and no goods starts again on bounties: two buy the first licence
  // and a couple of the goods that it opens.
  const auto costOf = [](int id) { return parseCost(itemWithId(id).f_sBaseCost()); };
  // 10100 is the first licence, and 10101 and 10102 are two of the goods on its level.
  EXPECT_GE(parseCost(D_thiefReward::GetEntity(0).f_reward()) * 2,
            costOf(10100) + costOf(10101) + costOf(10102));
}

}  // namespace
}  // namespace farshore::shipped
