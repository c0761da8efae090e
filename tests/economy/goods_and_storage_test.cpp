/*
 * Runs the real game to check how market prices move and how stored goods are bought, sold,
 * extended and saved. Price tests call start() themselves, because tables, scenarios and device
 * language have to be set before the launch reads them; storage tests find the game already
 * started. Tests of damaged or older saves go through a fixed round: save, close, edit the file,
 * launch again. What counts is then read from the live components or from the file.
 */
#include <limits>

#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "economy/data/item_data.hpp"
#include "economy/data/storage_data.hpp"
#include "kingdom/data/kingdom_data.hpp"
#include "kingdom/data/store_data.hpp"
#include "office/data/office_data_component.hpp"
#include "office/quests/quest_ids.hpp"
#include "support/game_fixture.hpp"
#include "support/game_state.hpp"
#include "tables/core_and_simulation/goods_tables.hpp"

namespace farshore {
namespace {

using enum tFluctuationScenario;
using enum tKingdomTribe;
using Object = boost::json::object;

constexpr int kLicence = 10100;
constexpr int kPotion = 10101;  // Costs 40,000, moves by 1,600 and keeps for 12 days.
constexpr int kRelic = 30001;
constexpr int kFirstStore = 100;
constexpr const char* kPrices = "ProductCostData.es3";
constexpr const char* kStorage = "StorageData.es3";

// Goes through the hub at each call, so it can still be used after a test has closed and restarted
// the game.
ItemDataComponent& goods() { return *hub().itemData; }
// Looks at the human market only; the other kingdoms keep prices of their own.
class_itemCostDataForm& costOf(int item) {
  return goods().dic_dic_ItemCostDatas.at(human).at(item);
}

class PricesTest : public GameTest {
 protected:
  // Every scenario that `rows` leaves out gets a row that holds the price where it is.
  void useScenarios(std::string rows) {
    for (const char* scenario :
         {"baseScenario", "Scenario0", "Scenario1", "Scenario2", "Scenario3", "ScenarioChaos"}) {
      // The tabs on both sides match a whole cell. A scenario named merely as a nextCase ends in a
      // line break instead, so it still gets its own row, with weight 1, rate 0 and itself as the
      // next case.
      if (rows.find(std::string("\t") + scenario + "\t") == std::string::npos)
        rows += std::string("still\t") + scenario + "\t1\t0\t" + scenario + "\n";
    }
    tables.overlay("FluctuationScenario",
                   "name\ttFluctuationScenario\tiPercentage\tiFluctuationsRate\tnextCase\n"
                   "string\ttFluctuationScenario\tint\tint\ttFluctuationScenario\n" +
                       rows);
  }

  // Fresh prices have had the launch's move and no other.
  static bool pricesAreFresh() { return costOf(kPotion).list_CostData.size() == 2; }
};

TEST_F(PricesTest, AMoveFollowsItsScenarioAndStopsAtTheBounds) {
  useScenarios(
      "a\tbaseScenario\t9\t1\tbaseScenario\n"
      "b\tScenario1\t9\t2\tbaseScenario\n"
      "c\tScenario2\t9\t-3\tScenario2\n");
  start();
  // With a step of 10 and bounds of 100 and 200, a rate of -3 takes 131 to 101 and stays in
  // Scenario2. From 130 it lands exactly on 100, which already counts as reaching the bound and
  // leads to Scenario0; from 101 it would be 71 and is held at 100. The upper bound leads to
  // Scenario3 in the same way. A base outcome that names baseScenario again ends in ScenarioChaos.
  const struct {
    tFluctuationScenario from;
    int price;
    int next;
    tFluctuationScenario to;
  } cases[] = {{baseScenario, 150, 160, ScenarioChaos}, {Scenario1, 150, 170, baseScenario},
               {Scenario2, 131, 101, Scenario2},        {Scenario2, 130, 100, Scenario0},
               {Scenario2, 101, 100, Scenario0},        {Scenario1, 180, 200, Scenario3},
               {baseScenario, 199, 200, Scenario3}};
  for (const auto& [from, price, next, to] : cases) {
    SCOPED_TRACE(enumName(from) + " at " + std::to_string(price));
    costOf(kPotion).set_NewCost(price);
    costOf(kPotion).t_FluctuationScenario = from;
    EXPECT_EQ(goods().func_calculateNewCost(human, kPotion, 10, 100, 200), next);
    EXPECT_EQ(costOf(kPotion).t_FluctuationScenario, to);
  }
}

TEST_F(PricesTest, OutcomesFollowTheirWeightsAndTheFirstHasOneChanceMore) {
  // The weights 0, 1 and 2 act as 1, 1 and 2, because the first outcome has one chance more. That
  // makes 1000, 1000 and 2000 of 4000 draws. The rates differ so that the price tells which
  // outcome was drawn.
  useScenarios(
      "a\tbaseScenario\t0\t0\tScenario1\n"
      "b\tbaseScenario\t1\t1\tScenario1\n"
      "c\tbaseScenario\t2\t2\tScenario1\n");
  start();
  costOf(kPotion).set_NewCost(100);
  std::array<int, 3> drawn{};
  for (int i = 0; i < 4000; ++i) {
    // A draw moves the scenario on to Scenario1, so it is put back each time. The price needs no
    // reset, since the call returns the new cost without storing it.
    costOf(kPotion).t_FluctuationScenario = baseScenario;
    ++drawn.at(toInt32(goods().func_calculateNewCost(human, kPotion, 1, 0, 200)) - 100);
  }
  // The margin of 120 is about four standard deviations, which are some 27 for a quarter of the
  // draws and 32 for half of them.
  EXPECT_NEAR(drawn[0], 1000, 120);
  EXPECT_NEAR(drawn[1], 1000, 120);
  EXPECT_NEAR(drawn[2], 2000, 120);
}

TEST_F(PricesTest, GoodsOpenFiveStepsUpAndKeepSevenPricesWhileLicencesStandStill) {
  start();
  // The base cost of 40,000 plus five steps of 1,600.
  EXPECT_EQ(costOf(kPotion).list_CostData.front(), 48'000);
  // A copy that keeps growing to twelve prices, while the game drops its oldest ones and holds the
  // last seven.
  std::vector<BigInt> seen = costOf(kPotion).list_CostData;
  for (int tick = 0; tick < 10; ++tick) {
    goods().update_itemCostFluctuations({});
    seen.push_back(costOf(kPotion).nowCost);
  }
  EXPECT_EQ(costOf(kPotion).list_CostData, std::vector(seen.end() - 7, seen.end()));
  EXPECT_THAT(costOf(kLicence).list_CostData,
              testing::ElementsAre(hub().itemData->item(kLicence).bigI_BaseCost));
}

TEST_F(PricesTest, SavedPricesAreKeptUnlessAPartOfTheirVersionIsLower) {
  D_itemCosetVersion::GetEntity(0).f_costVersion("1.5");
  start();
  // Versions are compared part by part as numbers, against 1.5. So 1.10 is kept because 10 is not
  // below 5, while 2.0 is dropped because its second part is 0, whatever the first one says. A
  // part that is absent or not a number also loses, but an extra one does no harm.
  const std::pair<const char*, bool> cases[] = {{"1.5", true},  {"1.10", true}, {"1.5.0", true},
                                                {"1.4", false}, {"2.0", false}, {"1", false},
                                                {"1.x", false}};
  for (const auto& [version, kept] : cases) {
    SCOPED_TRACE(version);
    ASSERT_TRUE(saveProgress());
    close();
    editSave(kPrices, [version = version](Object& save) { save["costVersion"] = version; });
    start();
    // The launch adds one move to a kept history too, so that has at least three prices, against
    // two in a fresh one.
    EXPECT_EQ(pricesAreFresh(), !kept);
    // The version in the file is already renewed by the launch, before the test saves again.
    EXPECT_EQ(readSave(kPrices)["costVersion"], kept ? version : "1.5");
  }
}

TEST_F(PricesTest, ADamagedPriceSaveIsRebuiltAndCostsNothingElse) {
  const auto history = [](Object& save) -> Json& {
    return save["elf"].at("10101").at("list_CostData");
  };
  // The cases are a kingdom gone, an item gone, an empty history, and a price that is no number.
  const std::function<void(Object&)> damages[] = {
      [](Object& save) { save.erase("orc"); },
      [](Object& save) { save["human"].as_object().erase("10101"); },
      [&](Object& save) { history(save) = boost::json::array(); },
      [&](Object& save) { history(save).at(0) = "dear"; }};
  start();
  for (const auto& damage : damages) {
    // Gives each round a sum of its own, so a fallback to an earlier save would show up as too
    // little gold.
    wallet().add_GoldCoin_UpdateFixedUi_Top(1);
    const BigInt gold = wallet().Goods_GoldCoin;
    ASSERT_TRUE(saveProgress());
    close();
    editSave(kPrices, damage);
    start();
    EXPECT_TRUE(pricesAreFresh());
    EXPECT_EQ(wallet().Goods_GoldCoin, gold);
  }
}

TEST_F(PricesTest, NewGoodsJoinASaveAtBaseCostAndRetiredOnesStayInIt) {
  start();
  ASSERT_TRUE(saveProgress());
  close();
  // Renaming 10101 to 99 in each kingdom does both jobs at once: the potion looks new to the save,
  // and 99 looks like goods that the tables no longer have.
  editSave(kPrices, [](Object& save) {
    for (const tKingdomTribe tribe : kKingdoms) {
      Object& market = save[enumName(tribe)].as_object();
      const Json prices = market["10101"];
      market.erase("10101");
      market["99"] = prices;
    }
  });
  const Json retired = readSave(kPrices)["elf"].at("99");
  start();
  // In a new game this would be 48,000; goods that join an existing save start without the five
  // steps.
  EXPECT_EQ(costOf(kPotion).list_CostData.front(), 40'000);
  ASSERT_TRUE(saveProgress());
  EXPECT_EQ(readSave(kPrices)["elf"].at("99"), retired);
}

TEST_F(PricesTest, AStepMayStandBetweenBlanksAndCarryASign) {
  const auto potion = D_ItemInfo::FindEntity([](auto row) { return row.f_iID() == kPotion; });
  ASSERT_TRUE(potion);
  for (const auto& [text, step] : {std::pair{" +1600", 1600}, std::pair{"-3 ", -3}}) {
    // The edit reaches the game through the start() that follows, which reads the table again.
    potion->f_sFluctuationBasCost(text);
    start();
    EXPECT_EQ(goods().item(kPotion).bigl_fluctuationBaseCost, step) << text;
  }
}

TEST_F(PricesTest, JapanesePlayersReadJapaneseNames) {
  // Must be set before start(), since the names are chosen when the goods are loaded.
  setup.deviceLanguage = "ja";
  start();
  EXPECT_EQ(goods().item(kPotion).s_Name, "赤いポーション");
}

class StorageTest : public GameTest {
 protected:
  void SetUp() override { start(); }

  // Buys potions and returns the ID of the new entry. This relies on the dictionary keeping the
  // order of insertion: after the IDs wrap round, the newest is 2 and not the largest.
  static int order(int unitCost, int amount) {
    storage().write_StorageData(kPotion, unitCost, amount);
    return storage().dic_StorageItemDatas.keys().back();
  }
  static class_StorageItemForm& entry(int id) { return storage().dic_StorageItemDatas.at(id); }
  static BigInt fill() { return storage().Goods_StorageCount.now_ItemAmount; }
  // The count runs on through the game, so tests compare it with a value taken beforehand.
  static BigInt progress(int quest) {
    return hub().officeData->dic_LongQuest.at(quest).AccumulateQuestIndex;
  }
};

TEST_F(StorageTest, AnOrderIsPaidForAndADisposalRefundsWithoutCountingAsIncome) {
  EXPECT_EQ(entry(0).expirationDate, 112);
  const BigInt gold = wallet().Goods_GoldCoin;
  const BigInt stock = fill();
  const BigInt value = storage().return_NomalProductPropertyValue()[0];

  // Five potions at 101 cost 505. The disposal below pays back five times 50, which leaves the
  // gold 255 lower than at the start.
  const int id = order(101, 5);
  EXPECT_EQ(entry(id).expirationDate, 12);
  EXPECT_EQ(wallet().Goods_GoldCoin, gold - 505);
  EXPECT_EQ(fill(), stock + 5);
  EXPECT_EQ(storage().return_NomalProductPropertyValue()[0], value + 505);

  storage().edit_DispasalStorageItem(id, kPotion, 50, 5);
  EXPECT_FALSE(storage().dic_StorageItemDatas.contains(id));
  EXPECT_EQ(wallet().Goods_GoldCoin, gold - 255);
  // The refund reaches the gold but not the day's takings.
  EXPECT_EQ(wallet().Goods_TodayBuyMoney, 0);
  EXPECT_EQ(fill(), stock);
  // The ID freed by the disposal is not handed out again at once.
  EXPECT_EQ(order(101, 5), id + 1);
}

TEST_F(StorageTest, IdsWrapRoundPastThoseStillInUse) {
  // The next order takes the largest int itself. The one after that starts over from the low IDs
  // and settles on 2, as the storage of a new game already uses the ones below.
  storage().storageID_accumulateCount = std::numeric_limits<int>::max();
  EXPECT_EQ(order(1, 1), std::numeric_limits<int>::max());
  EXPECT_EQ(order(1, 1), 2);
}

TEST_F(StorageTest, ASaleIsCappedByTheStockAndAlwaysTipped) {
  hub().storeDataComponent->dic_myStoreData.at(kFirstStore).i_diaTip = 2;
  const BigInt price = goods().price(elf, kPotion);
  // The stock is 5, so a wish for 7 sells 5. A wish for 0 sells nothing, yet the tip of 2 diamonds
  // is still paid.
  for (const auto& [wanted, sold] : {std::pair{0, 0}, {3, 3}, {5, 5}, {7, 5}}) {
    SCOPED_TRACE(wanted);
    const int id = order(1, 5);
    // Read after the order, which costs gold too; otherwise the sum below would be off by 5.
    const BigInt gold = wallet().Goods_GoldCoin;
    const float diamonds = wallet().Goods_RedDia;
    const BigInt soldToElves = progress(quest::kSoldToElves);
    const BigInt moved = progress(quest::kGoodsMoved);

    EXPECT_EQ(hub().set_BuyItem(elf, kFirstStore, id, kPotion, 0, wanted).i_buyAmount, sold);
    // An entry disappears with its last item and stays as long as something is left.
    EXPECT_EQ(storage().dic_StorageItemDatas.contains(id), sold < 5);
    EXPECT_EQ(wallet().Goods_GoldCoin, gold + price * sold);
    EXPECT_EQ(wallet().Goods_RedDia, diamonds + 2);
    EXPECT_EQ(progress(quest::kSoldToElves), soldToElves + sold);
    EXPECT_EQ(progress(quest::kGoodsMoved), moved + sold);
  }
}

TEST_F(StorageTest, AnExtensionRevivesExpiredGoodsAndSavesThemWithTheGoldTheyCost) {
  const int id = order(1000, 5);
  const BigInt gold = wallet().Goods_GoldCoin;
  // The potion keeps for 12 days, so the last two updates show that the count stops at 0.
  for (int day = 0; day < 14; ++day) storage().update_ExpirationDate();
  EXPECT_EQ(entry(id).expirationDate, 0);
  storage().set_Extended_ExpirationDate(id);
  storage().set_Extended_ExpirationDate(id + 1);  // No such entry.

  // There is no saveProgress() before this, so what is found afterwards was saved by the extension
  // itself, together with the gold paid for the order.
  start();
  EXPECT_EQ(entry(id).expirationDate, 7);
  EXPECT_EQ(entry(id).expirationExtendedCount, 0);
  EXPECT_EQ(wallet().Goods_GoldCoin, gold);
}

TEST_F(StorageTest, PlacedRelicsAreCountedAgainAtLaunch) {
  for (int i = 0; i < 3; ++i) storage().add_buyFSrelic(kRelic);
  // The relics are put on the store's list directly, past the code that would count them as used.
  // The 2 expected below can therefore come only from the recount at launch.
  hub().storeDataComponent->dic_myStoreData.at(kFirstStore).list_FSrelic = {kRelic, kRelic};
  ASSERT_TRUE(saveProgress());
  start();
  EXPECT_EQ(storage().dic_FSrelicItem_userHave.at(kRelic).i_HaveAmount, 3);
  EXPECT_EQ(storage().dic_FSrelicItem_userHave.at(kRelic).i_UseAmount, 2);
}

TEST_F(StorageTest, InconsistentStorageFallsBackToTheEarlierSave) {
  // Each value is well-formed JSON but cannot be true of stored goods: a licence is not kept in
  // storage, costs and days are not negative, and ID 1 contradicts the entry's key 0.
  const std::pair<const char*, Json> damages[] = {{"i_ItemID", 7},
                                                  {"i_ItemID", kLicence},
                                                  {"s_BuyCost", "-1"},
                                                  {"i_ExpirationDate", -1},
                                                  {"i_StorageID", 1}};
  for (const auto& damage : damages) {
    SCOPED_TRACE(damage.first);
    // The first order is in both saves and the second in the later one alone. After the later save
    // is damaged, finding one without the other proves which save was loaded.
    const int kept = order(1, 1);
    ASSERT_TRUE(saveProgress());
    const int lost = order(1, 1);
    ASSERT_TRUE(saveProgress());
    close();
    editSave(kStorage,
             [&](Object& save) { save["Product"].at("0").at(damage.first) = damage.second; });
    // The steps of the launch are taken one by one here, because the recovery notice has to be
    // answered after the title.
    launch();
    game->passTitle();
    game->tap("Recovery/Ok");
    EXPECT_TRUE(storage().dic_StorageItemDatas.contains(kept));
    EXPECT_FALSE(storage().dic_StorageItemDatas.contains(lost));
  }
}

}  // namespace
}  // namespace farshore
