/*
 * Plays the town panel by tapping named objects and compares what it shows with the store, kingdom
 * and storage data behind it. Purchases are mostly made with the exact price in the wallet, so
 * gold left at 0 proves the charge. Table rows are changed before the launch, while data is
 * changed after it, to see whether the panel follows. The TownSaves tests close the game, alter
 * the tables or the save files and launch again, to tell what is mended at load from what makes
 * the save give way.
 */
#include <fstream>

#include "clerks/data/clerk_data.hpp"
#include "core/data/tuning.hpp"
#include "economy/data/storage_data.hpp"
#include "kingdom/data/store_levels.hpp"
#include "kingdom/town_panel/town_fixture.hpp"
#include "kingdom/town_panel/town_panel.hpp"
#include "support/game_state.hpp"
#include "tables/core_and_simulation/kingdom_tables.hpp"
#include "tables/progression/relic_tables.hpp"

namespace farshore {
namespace {

using testing::ElementsAre;

constexpr int kShell = 30001;
constexpr int kOtherRelic = 30002;

class TownPanel : public TownTest {
 protected:
  void openTown() {
    start();
    tap({"human/Town"});
  }
  void openStoreA() {
    openTown();
    tap({"StoreTabA"});
  }
  // Puts a finger on the object, whatever may cover it.
  void touch(std::string_view name) {
    game->tap(playtest::Driver::rectOf(game->find(name)).center());
  }
};

TEST_F(TownPanel, HoldsTheDayWhileItIsOpen) {
  openTown();
  EXPECT_FALSE(dayRuns());
  // Storage and mail open over the town, and closing them must not set the day going while the
  // town panel is still there.
  tap({"TopBar/Storage", "Storage/Close", "TopBar/Mail", "PostBox/Close"});
  EXPECT_FALSE(dayRuns());
  tap({"TownPanel/Close"});
  EXPECT_TRUE(dayRuns());
}

TEST_F(TownPanel, StoresAreBoughtInPlotOrder) {
  openTown();
  // One price serves for plots B and C alike, as both are paid below out of exactly twice this
  // amount.
  const BigInt price = storeLevel(kHuman, 0, 1).bI_Cost;
  EXPECT_FALSE(game->isShown("PlotC/BuyStore"));

  gold() = price - 1;
  tap({"PlotB/BuyStore"});
  expectAlert(alert::kGoldShort);
  EXPECT_FALSE(game->isShown("StoreTabB"));
  EXPECT_EQ(gold(), price - 1);

  // The order of the taps matters: the button of plot C is hidden until store B is bought.
  gold() = price * 2;
  tap({"PlotB/BuyStore", "PlotC/BuyStore", "PlotC/Store"});
  EXPECT_EQ(gold(), 0);
  EXPECT_EQ(hub().storeDataComponent->return_OpenStoreCount(), 3);
  // Two were bought here; the third is store A, which is open from the start and counts for the
  // quest.
  EXPECT_EQ(progressOf(quest::kStoreOpened), 3);
  EXPECT_EQ(game->textOf("StorePage/Name"), "Store C");
}

TEST_F(TownPanel, AnUpgradeGivesWhatItsPreviewPromisedUpToTheTopLevel) {
  openStoreA();
  // One coin short, the nearest amount that must still be refused without a charge.
  gold() = storeLevel(kHuman, 0, 2).bI_Cost - 1;
  const BigInt before = gold();
  tap({"Upgrade"});
  expectAlert(alert::kGoldShort);
  EXPECT_EQ(store(100).storeLvID, 1);
  EXPECT_EQ(gold(), before);

  const int top = topStoreLevel(kHuman, 0);
  for (int level = 2; level <= top; ++level) {
    // Read before the tap, because the purchase replaces this preview with that of the following
    // level.
    const std::string promised = game->textOf("buyAmount/Next");
    gold() = storeLevel(kHuman, 0, level).bI_Cost;
    tap({"Upgrade"});
    ASSERT_EQ(store(100).storeLvID, level);
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(game->textOf("buyAmount/Now"), promised);
  }
  // The quest holds the level reached and not the number of upgrades, which is one less as the
  // store starts at level 1.
  EXPECT_EQ(progressOf(quest::kStoreLevel), top);

  // The wallet is empty here, yet no alert of too little gold may show: the top level has to be
  // noticed before the price is.
  tap({"Upgrade"});
  EXPECT_EQ(game->textOf("StorePage/Level/Next"), "MAX");
  EXPECT_EQ(store(100).storeLvID, top);
  EXPECT_FALSE(game->isShown("Alert"));
}

TEST_F(TownPanel, AFacilityCharmsTheStoresOfItsOwnDistrictOnly) {
  openTown();
  const float here = store(100).f_LikeAblility;
  // Store 110 belongs to another district of the same kingdom and serves as the control.
  const float elsewhere = store(110).f_LikeAblility;
  const auto& levels = hub().kingdomData->facilityLevels(kHuman, tKingdomProp::lamp);
  EXPECT_EQ(game->textOf("lamp/State"), "OPEN");

  gold() = 0;
  tap({"lamp/Raise"});
  expectAlert(alert::kGoldShort);
  EXPECT_EQ(store(100).f_LikeAblility, here);
  EXPECT_EQ(game->textOf("lamp/State"), "OPEN");

  for (int level = 0; level < std::ssize(levels); ++level) {
    // The level passed is the one the facility has now, so 0 gives the price of the first.
    gold() = hub().kingdomData->calcurate_propCost(kHuman, tKingdomProp::lamp, 0, level);
    tap({"lamp/Raise"});
    EXPECT_EQ(gold(), 0);
    // A level's buff stands for the whole effect and replaces that of the level before, hence the
    // sum from the first value and not from the last.
    EXPECT_FLOAT_EQ(store(100).f_LikeAblility, here + levels[level].f_LikeAbilityBuff);
  }
  tap({"lamp/Raise"});
  EXPECT_EQ(game->textOf("lamp/Raise"), "MAX +0% -");
  EXPECT_EQ(progressOf(quest::kFacilityLevel), levels.size());
  EXPECT_EQ(store(110).f_LikeAblility, elsewhere);
}

TEST_F(TownPanel, AFacilityPriceCountsWholeTenthsOfAStoreLevel) {
  // The scale is cut to tenths, multiplied by the cost and only then divided by ten. For 1.5 that
  // is 1001 * 15 / 10 = 1501; dividing first would give 1500. For 1.15 it is 1001 * 11 / 10 =
  // 1101, where the uncut scale would give 1151. For 0.1 it is 1001 / 10 = 100.
  D_StoreLv::GetEntity(0).f_iCost("1,001");
  const std::vector<std::pair<float, int>> cases{{1.5F, 1501}, {1.15F, 1101}, {0.1F, 100}};
  for (int row = 0; row < std::ssize(cases); ++row) {
    // The base is the cost of store level 1, set just above. The first three rows are the
    // landscape levels whose prices are read below.
    D_PropData::GetEntity(row).f_StartCostAsStoreLv(1);
    D_PropData::GetEntity(row).f_costScale(cases[row].first);
  }
  start();
  for (int level = 0; level < std::ssize(cases); ++level) {
    EXPECT_EQ(hub().kingdomData->calcurate_propCost(kHuman, tKingdomProp::landscape, 0, level),
              cases[level].second);
  }
}

TEST_F(TownPanel, AClerkWorksInOneSlotAndCanBeFiredWithTheListOpen) {
  openStoreA();
  const ClerkDataComponent& clerks = *hub().clerkData;
  tap({"Staff1/Hire"});
  // Clerk 0 already works in this store, so touching the entry must not seat the same clerk a
  // second time.
  touch("HireList/Clerk0");
  EXPECT_THAT(store(100).workingClerks(), ElementsAre(0));

  // The list opened from Staff1 is still up. With nobody at work the speed must be the bare value
  // of the store level again.
  tap({"Staff0/Fire"});
  EXPECT_EQ(store(100).f_StoreSpeed, storeLevel(kHuman, 0, 1).storeSpeed);

  // Clerk 1 is taken from the list that stayed open and ends up in the place just freed, which
  // leaves Staff1 for clerk 0 and gives the order 1, 0.
  tap({"HireList/Clerk1", "Staff1/Hire", "HireList/Clerk0"});
  EXPECT_THAT(store(100).workingClerks(), ElementsAre(1, 0));
  EXPECT_FALSE(game->isShown("HireList"));
  // A clerk's share is subtracted, so a lower figure means a faster store. The float comparison
  // allows for rounding in the sums.
  EXPECT_FLOAT_EQ(store(100).f_StoreSpeed, storeLevel(kHuman, 0, 1).storeSpeed -
                                               clerks.get_Clerk_Speed_byGrade(0) -
                                               clerks.get_Clerk_Speed_byGrade(1));
}

TEST_F(TownPanel, TheHireListFollowsTheClerksThatComeAndGo) {
  openStoreA();
  // Shows the list once before the new clerks arrive, so that a list kept from this first showing
  // would be found out below.
  tap({"Staff1/Hire", "HireList/Close"});
  const int identity = hub().clerkData->dic_MyClerk.at(0).i_birthID;
  // Two clerks of one identity still get keys of their own, and the last key is taken as the
  // newest clerk.
  hub().clerkData->inApp_AddNewClerk({identity, identity});
  const int newest = hub().clerkData->dic_MyClerk.keys().back();
  tap({"Staff1/Hire", "HireList/Clerk" + std::to_string(newest)});
  EXPECT_THAT(store(100).workingClerks(), ElementsAre(0, newest));

  // Of the two clerks named, only clerk 0 works in a store. So one place is freed and reported
  // with the 8 paired with that clerk, while the idle clerk 1 is passed over.
  const auto freed =
      hub().storeDataComponent->check_workingClerk_inPromotionMaterialClerk({{1, 7}, {0, 8}});
  ASSERT_EQ(freed.size(), 1U);
  EXPECT_EQ(std::pair(freed[0].storeID, freed[0].retiredBirthID), std::pair(100, 8));
  EXPECT_THAT(store(100).workingClerks(), ElementsAre(newest));
}

TEST_F(TownPanel, RelicsArePlacedWhileCopiesAreFreeAndTheFirstCopyLeavesFirst) {
  openStoreA();
  for (const int relic : {kShell, kOtherRelic, kShell}) hub().storageData->add_buyFSrelic(relic);
  // Places shell, other, shell in the first three slots and opens the fourth, with no copy of the
  // shell left to give.
  tap({"Relic0/Add", "Relic30001/Select", "Relic1/Add", "Relic30002/Select", "Relic2/Add",
       "Relic30001/Select", "Relic3/Add"});
  touch("Relic30001/Select");
  EXPECT_THAT(store(100).list_FSrelic, ElementsAre(kShell, kOtherRelic, kShell));
  EXPECT_EQ(game->textOf("Relic30001/Count"), "2 / 2");

  // The third slot holds a shell, but it is the shell in the first slot that leaves: what remains
  // is other, shell and not shell, other.
  tap({"Relic2/Remove"});
  EXPECT_THAT(store(100).list_FSrelic, ElementsAre(kOtherRelic, kShell));
  EXPECT_EQ(game->textOf("Relic30001/Count"), "1 / 2");
  EXPECT_FALSE(game->isShown("Relic30001/Block"));

  // One shell is still placed, so the second call finds none; the count of used copies must stop
  // at 0 and not fall to -1.
  hub().storeDataComponent->Abs_FSrelic_inStore(100, kShell);
  hub().storeDataComponent->Abs_FSrelic_inStore(100, kShell);
  EXPECT_EQ(hub().storageData->dic_FSrelicItem_userHave.at(kShell).i_UseAmount, 0);
}

TEST_F(TownPanel, RelicBuffsAreWholeGoodsAndStopAtTheBounds) {
  // The effects are written to the row before the launch: 2.7 must add 2 guests' goods, 40 must
  // stop at the bound of the trade speed and 150 at 99%.
  const auto relic = D_relicInfo::GetEntity(0);
  relic.f_buffIndex0(2.7F);
  relic.f_buff1("tradeSpeed");
  relic.f_buffIndex1(40);
  relic.f_buff2("coolLuck");
  relic.f_buffIndex2(150);
  openStoreA();
  // Taken before the relic is placed, so the difference is the relic's alone.
  const auto [fewest, most] = store(100).arrayInt_Mini_Max_guestBuyAmount;
  hub().storageData->add_buyFSrelic(kShell);
  tap({"Relic0/Add", "Relic30001/Select"});
  EXPECT_THAT(store(100).arrayInt_Mini_Max_guestBuyAmount, ElementsAre(fewest + 2, most + 2));
  EXPECT_EQ(game->textOf("coolLuck/Now"), "99%");
  EXPECT_EQ(game->textOf("tradeSpeed/Now"), "2/s");
  // The preview of the next level keeps to the same bound, though the level would lower the figure
  // further.
  EXPECT_EQ(game->textOf("tradeSpeed/Next"), "2/s");
}

TEST_F(TownPanel, StatsReadWithoutTheDriftOfTheirSums) {
  openStoreA();
  // Two float steps above 4.75, such as adding and taking away shares may leave behind.
  store(100).f_StoreSpeed = std::nextafter(std::nextafter(4.75F, 5.F), 5.F);
  // Going to the district and back makes the page read the store again.
  tap({"DistrictTab", "StoreTabA"});
  EXPECT_EQ(game->textOf("tradeSpeed/Now"), "4.75/s");
  EXPECT_EQ(game->textOf("tradeSpeed/Next"), "4.65/s");
}

TEST_F(TownPanel, ShowsWhatChangedWhileItWasClosedOrOnAnotherTab) {
  start();
  gold() = 1'000'000'000;
  // These changes go straight to the data, without a tap, while the panel is closed.
  StoreDataComponent& stores = *hub().storeDataComponent;
  stores.set_openNewStore(101);
  stores.set_ClerkToStore(101, kHuman, 1);
  hub().kingdomData->set_PropLvUp_orOpen(kHuman, 0, tKingdomProp::lamp, 0);
  game->skipIntroductions();
  tap({"human/Town"});
  EXPECT_EQ(game->textOf("lamp/State"), "UPGRADE");
  EXPECT_TRUE(game->isShown("PlotB/Clerk"));

  // Now the panel is open and nothing is tapped afterwards, so the new level has to reach the plot
  // from the data.
  stores.set_UpgradeStoreLv(1, 101, kHuman, 0);
  EXPECT_EQ(game->textOf("PlotB/Level"), "Lv.2");
}

// A store takes the street's next plot when it opens, which need not be its own plot in the panel.
TEST_F(TownPanel, AStoreTappedInTheStreetOpensItsOwnPage) {
  start();
  // Store 102 opens while 101 is still closed, so it stands on the street's second plot but is
  // Store C in the panel.
  hub().storeDataComponent->set_openNewStore(102);
  tap({"human/Plot2"});
  EXPECT_EQ(game->textOf("StorePage/Name"), "Store C");
  // The clerk must go to 102. Store 101 is what one would get by taking the street's plot for the
  // panel's.
  tap({"Staff0/Hire", "HireList/Clerk1"});
  EXPECT_THAT(store(102).workingClerks(), ElementsAre(1));
  EXPECT_TRUE(store(101).workingClerks().empty());
}

TEST_F(TownPanel, AClerkAtWorkIsNotSeatedInASecondStore) {
  start();
  hub().storeDataComponent->set_openNewStore(101);
  const std::vector<int> atWork = store(100).workingClerks();
  // Stops the test here if nobody works, because front() of an empty vector is undefined.
  ASSERT_FALSE(atWork.empty());
  hub().storeDataComponent->set_ClerkToStore(101, kHuman, atWork.front());
  EXPECT_TRUE(store(101).workingClerks().empty());
  EXPECT_EQ(store(100).workingClerks(), atWork);
}

TEST_F(TownPanel, WhatWasBuiltIsThereAfterARelaunch) {
  openTown();
  gold() = 1'000'000'000;
  hub().storageData->add_buyFSrelic(kShell);
  // Only plot B offers BuyStore at this point, so the short name is enough.
  tap({"fence/Raise", "BuyStore", "StoreTabB", "Upgrade", "Staff0/Hire", "HireList/Clerk1",
       "Relic0/Add", "Relic30001/Select"});
  // A copy and not a reference, as the second start() loads the stores anew.
  const class_StoreDataForm before = store(101);
  ASSERT_TRUE(saveProgress());

  start();
  EXPECT_TRUE(store(101).isOpen());
  EXPECT_EQ(store(101).storeLvID, 2);
  EXPECT_THAT(store(101).workingClerks(), ElementsAre(1));
  EXPECT_EQ(store(101).arrayInt_Mini_Max_guestBuyAmount, before.arrayInt_Mini_Max_guestBuyAmount);
  EXPECT_EQ(store(101).f_LikeAblility, before.f_LikeAblility);
  // The use of the relic has to come back with the store, or the same copy could be placed twice.
  EXPECT_EQ(hub().storageData->dic_FSrelicItem_userHave.at(kShell).i_UseAmount, 1);
}

// The table without the rows whose names begin with any of `names`.
std::string storesWithout(std::initializer_list<std::string_view> names) {
  std::ifstream file(assetDirectory() / "tables" / "StartingStore.tsv");
  std::string kept;
  for (std::string line; std::getline(file, line);) {
    const auto isNamed = [&](std::string_view name) { return line.starts_with(name); };
    // The header lines match none of the names and so stay in the table.
    if (std::ranges::none_of(names, isNamed)) kept += line + "\n";
  }
  return kept;
}

TEST_F(TownPanel, ADistrictMayHaveFewerStoresThanPlots) {
  // The overlay comes before the launch and leaves the first district with store A alone and
  // another district with no store.
  tables.overlay("StartingStore",
                 storesWithout({"Gullhaven Harbour B", "Gullhaven Harbour C", "Barleymill"}));
  openTown();
  EXPECT_TRUE(game->isShown("StoreTabA"));
  EXPECT_FALSE(game->isShown("PlotB/BuyStore"));

  // Opens the second district and turns the panel to it; having no stores, it may offer none for
  // sale on its three plots.
  hub().kingdomData->update_KingdomData(kHuman, 1);
  townPanel().set_KingdomInfo(kHuman, 1);
  for (const char plot : {'A', 'B', 'C'}) {
    EXPECT_FALSE(game->isShown(fmt::format("Plot{}/BuyStore", plot))) << plot;
  }
  EXPECT_THAT(log.takeErrors(), testing::IsEmpty());
}

using TownSaves = TownTest;

// The save is sound: it is the tables that changed under it, so nothing is set aside.
TEST_F(TownSaves, AStoreTakenOutOfTheTableIsNoDamageOfTheSave) {
  start();
  ASSERT_TRUE(saveProgress());
  close();
  const auto before = profile.snapshot();

  tables.overlay("StartingStore", storesWithout({"Moonwell Grove C"}));
  EXPECT_THAT([this] { start(); },
              testing::ThrowsMessage<tables::SaveDisagreesWithTables>(testing::HasSubstr(
                  "StartingStore.tsv has no row of store 232, which the saved game holds in "
                  "StoreData.es3: the tables and the save disagree")));
  // Closing comes before the comparison, so that anything written on the way out would show as
  // well.
  close();
  EXPECT_EQ(profile.snapshot(), before);
}

TEST_F(TownSaves, WhatNoLongerExistsIsDroppedAtLoad) {
  start();
  close();
  // Clerk 77 does not exist, storage item 77 is not held and a landscape starts at level 1. Each
  // is put right at load and the rest of the save is kept.
  editSave("StoreData.es3", [](auto& file) {
    file["store"].at("100").at("array_WorkingClerk").at(0).at("clerkID") = 77;
  });
  editSave("KingdomData.es3", [](auto& file) {
    auto& human = file["kingdom"].at("human");
    human.at("b_isDisplaying") = true;
    human.at("storageID") = 77;
    human.at("list_District").at(0).at("dic_PropLv").at("landscape") = 0;
  });
  start();
  EXPECT_EQ(store(100).arrayClass_StaffData[0].clerkID, kNoClerk);
  EXPECT_FALSE(hub().kingdomData->kingdom(kHuman).b_isDisplaying);
  EXPECT_EQ(hub().kingdomData->district(kHuman, 0).dic_PropLv.at(tKingdomProp::landscape), 1);
}

TEST_F(TownSaves, AnImpossibleSaveGivesWayToTheEarlierOne) {
  using Edit = std::function<void(boost::json::object&)>;
  const std::vector<std::pair<std::string, Edit>> damages{
      {"StoreData.es3", [](auto& file) { file["store"].at("100").at("storeLvID") = 21; }},
      {"StoreData.es3",
       [](auto& file) {
         file["store"].at("100").at("list_FSrelic") = boost::json::array{5, 6};
       }},
      {"StoreData.es3",
       [](auto& file) {
         // Copied first, since adding a key may move the object's contents. The copy is sound in
         // itself; only its key names no store.
         const Json copy = file["store"].at("100");
         file["store"].as_object()["999"] = copy;
       }},
      {"KingdomData.es3",
       [](auto& file) {
         file["kingdom"].at("elf").at("list_District").at(1).at("dic_PropLv").at("lamp") = 6;
       }},
      {"KingdomData.es3",
       [](auto& file) {
         file["kingdom"].at("human").at("list_District").at(2).at("isDistrictOpen") = true;
       }},
      {"KingdomData.es3",
       [](auto& file) { file["kingdom"].at("human").at("t_ActiveCheck") = "Lock"; }},
      {"KingdomData.es3", [](auto& file) {
         auto& districts = file["kingdom"].at("orc").at("list_District").as_array();
         // Repeats a sound district, so the length of the list is the only thing wrong. The
         // element is copied before the array grows.
         districts.push_back(Json(districts[0]));
       }}};
  start();
  for (const auto& [file, damage] : damages) {
    // Two saves, because the later one gets damaged. A balance of 2000 afterwards would mean it
    // was accepted, while 1000 shows that the wallet went back together with the stores.
    for (const int balance : {1000, 2000}) {
      gold() = balance;
      ASSERT_TRUE(saveProgress());
    }
    close();
    editSave(file, damage);
    launch();
    game->passTitle();
    EXPECT_EQ(gold(), 1000);
  }
}

TEST_F(TownSaves, LostArticlesGoToTheWalletOrTheOffice) {
  start();
  for (int row = 0; row < D_lostArticle::CountEntities(); ++row) {
    const tGoods goods = D_lostArticle::GetEntity(row).f_tGoods();
    // Finds the place where the goods are kept: flowers and diamonds in the wallet, other goods in
    // the office's bank. Flowers are cast so that the lambda has one return type.
    const auto held = [&] {
      if (goods == tGoods::flower) return static_cast<float>(wallet().Goods_Flower);
      return goods == tGoods::dia ? wallet().Goods_RedDia : hub().officeData->banked(goods);
    };
    const float before = held();
    hub().kingdomData->set_LostAricleData(row);
    EXPECT_EQ(held() - before, D_lostArticle::GetEntity(row).f_amount()) << enumName(goods);
  }
}

}  // namespace
}  // namespace farshore
