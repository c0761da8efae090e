/*
 * Plays trading days on the sales screen and checks sales, saves, the day's length, the report at
 * its end, the speed-up and the stands. SetUp() has launched the game already, so a further
 * start() in a test is a relaunch from what was saved. Tests mix taps with direct calls on the
 * data, and read results from the screen, the wallet or the save files. A day ends when the date
 * in the wallet changes, and the next one runs once its report is left.
 */
#include "core/data/game_clock.hpp"
#include "core/data/player_prefs.hpp"
#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "core/text/unit_letters.hpp"
#include "economy/data/item_data.hpp"
#include "economy/data/storage_data.hpp"
#include "economy/trading_day/sales_manager.hpp"
#include "kingdom/data/kingdom_data.hpp"
#include "kingdom/data/store_data.hpp"
#include "support/game_fixture.hpp"
#include "support/game_state.hpp"
#include "tables/core_and_simulation/settings_tables.hpp"

namespace farshore {
namespace {

using enum tKingdomTribe;
using testing::HasSubstr;

constexpr int kPotion = 10101;
constexpr int kPotionEntry = 0;  // A new game's two entries.
constexpr int kHatEntry = 1;
constexpr int kMolly = 1;  // The starting clerk who has no store yet.

UI_SalesCategoryManager& sales() { return UI_SalesCategoryManager::Instance(); }
// Gives the record itself, so that tests can set its expiry date. The id must exist, because at()
// does not create an entry.
class_StorageItemForm& entry(int id) { return storage().dic_StorageItemDatas.at(id); }
class_KingdomView_and_DisplayDataForm& kingdom(tKingdomTribe tribe) {
  return hub().kingdomData->kingdom(tribe);
}

class TradingDayTest : public GameTest {
 protected:
  void SetUp() override { start(); }

  // An introduction may lie over the storage screen and take the tap, so it is skipped first.
  void pickInStorage(int id) {
    game->skipIntroductions();
    game->tap(fmt::format("Entry{}/Display", id));
  }
  // Starts from the stand and then picks the goods. chooseStandFor() goes the other way round and
  // leaves the stand to be tapped by the test.
  void display(tKingdomTribe tribe, int id) {
    game->tap("Stands/" + enumName(tribe) + "/Display");
    pickInStorage(id);
  }
  void chooseStandFor(int id) {
    game->tap("TopBar/Storage");
    pickInStorage(id);
  }
  // The stores are changed in their records, and the relaunch builds them.
  void openStoreAndHireMolly(int storeID, int mollysStore) {
    // The two stores may differ: one is opened while Molly fills a post in the other. The order
    // matters, since start() builds the stores from the save that has to be written first.
    auto& stores = hub().storeDataComponent->dic_myStoreData;
    stores.at(storeID).t_ActiveCheck = tActiveCheck::unlock;
    stores.at(mollysStore).check_andAdd_WorkingClerkValid(1, kMolly);
    ASSERT_TRUE(saveProgress());
    start();
  }
  // The kingdom is opened before its store 200, and Molly is put there so that it has a clerk to
  // sell.
  void openElfStore() {
    hub().update_KingdomData(elf, 0);
    openStoreAndHireMolly(200, 200);
  }
  // Buys at a cost of 1 and returns the last key, which is the entry just written.
  static int stock(int item, int amount) {
    storage().write_StorageData(item, 1, amount);
    return storage().dic_StorageItemDatas.keys().back();
  }

  // Gives the seconds that it took.
  double finishDay() {
    // Measured on the game's own clock, so the result does not depend on how fast the machine runs
    // the test. The wait of 49 is one second more than a whole day.
    const double before = game->clock.monotonicSeconds();
    const auto day = wallet().MorvastelDate;
    EXPECT_TRUE(game->waitUntil([day] { return wallet().MorvastelDate != day; }, 49));
    return game->clock.monotonicSeconds() - before;
  }
  void nextDay() {
    // The report needs a moment to appear, and a quest notice may cover its button.
    game->wait(1);
    game->tapIfShown("QuestAlarm/Close");
    game->tap("DayEnd/NextDay");
  }
  // Begins at the very start of a day. After SetUp() or a relaunch followed by taps, part of the
  // current day has already gone by.
  void startFreshDay() {
    finishDay();
    nextDay();
  }
};

// Watches only the stock and the prices, frame by frame, and works out from them what was earned.
TEST_F(TradingDayTest, GoldGainedIsTheSumOfEverySaleAtThePriceOfItsMoment) {
  openElfStore();
  // "left" is the amount seen in the last frame and "sold" the total over all days, so the
  // difference between two frames is what was sold in between.
  struct Watched {
    tKingdomTribe market;
    int item;
    int id;
    std::uint64_t left;
    std::uint64_t sold = 0;
  };
  // The 5000 potions outlast the three days, while the 40 of the elf stand have to run out within
  // them. That covers both a steady sale and a sell-out.
  std::array stands{Watched{human, kPotion, stock(kPotion, 5000), 5000},
                    Watched{elf, 10102, stock(10102, 40), 40}};
  for (const Watched& stand : stands) display(stand.market, stand.id);
  const BigInt gold = wallet().Goods_GoldCoin;
  const BigInt fill = storage().Goods_StorageCount.now_ItemAmount;

  BigInt earned;
  for (int day = 1; day <= 3; ++day) {
    // From the second day on the speed-up is used, and the same sums have to hold.
    if (day == 2) sales().set_activeWorldSpeedup();
    BigInt takings;
    // Passed to waitUntil() as its condition, so it is worked out again as the game moves on. It
    // tallies before it answers, and thereby includes the sales of the frame in which the day
    // stops.
    const auto tally = [&] {
      for (Watched& stand : stands) {
        // A sold-out entry is removed from storage. The missing record counts as 0 left, so its
        // last units are still tallied.
        const auto* now = storage().dic_StorageItemDatas.find(stand.id);
        const std::uint64_t units = stand.left - (now ? now->i_ProductAmount : 0);
        // The price has to be read now, as it may have moved by the end of the day.
        takings += hub().itemData->price(stand.market, stand.item) * units;
        stand.left -= units;
        stand.sold += units;
      }
      return !dayRuns();
    };
    ASSERT_TRUE(game->waitUntil(tally, 49));
    // Without this, a day on which nothing was sold would pass as 0 equal to 0.
    EXPECT_GT(takings, 0);
    EXPECT_EQ(
        game->textOf("DayEnd/Takings"),
        utilClass_GoodsUnitCalculator::calculator_bigintToString_NoPoint_forAbelowDot(takings));
    earned += takings;
    EXPECT_EQ(wallet().Goods_GoldCoin, gold + earned);
    EXPECT_EQ(storage().Goods_StorageCount.now_ItemAmount, fill - stands[0].sold - stands[1].sold);
    nextDay();
  }
  EXPECT_EQ(stands[1].left, 0U);
  EXPECT_FALSE(kingdom(elf).b_isDisplaying);
}

TEST_F(TradingDayTest, SavingAgainAfterARelaunchChangesOnlyTheLaunchsPriceMove) {
  openElfStore();
  display(human, kPotionEntry);
  display(elf, stock(10102, 900));
  storage().add_buyFSrelic(30001);
  startFreshDay();
  finishDay();
  // Taken after two finished days, with two stands in use, a relic and a second kingdom, so that
  // the saves hold more than a new game's values.
  const auto before = profile.snapshot();
  auto pricesBefore = readSave("ProductCostData.es3");

  start();
  ASSERT_TRUE(saveProgress());
  for (const auto& [name, text] : before) {
    // Compares the save files at the top of the profile only, not other files or those in folders.
    const bool isSave = name.ends_with(".es3") && name.find('/') == std::string::npos;
    if (isSave && name != "ProductCostData.es3") {
      EXPECT_EQ(profile.read(name), text) << name;
    }
  }
  auto pricesAfter = readSave("ProductCostData.es3");
  for (const tKingdomTribe market : kKingdoms) {
    for (const auto& [id, item] : hub().itemData->dic_ItemInfoDatas) {
      // Returns the array by value, so the changes to "expected" below do not touch the save it
      // was read from.
      const auto history = [&, id = id](boost::json::object& save) {
        return save[enumName(market)].at(std::to_string(id)).at("list_CostData").as_array();
      };
      auto expected = history(pricesBefore);
      // A launch moves each traded price once: a history of a, b, c becomes b, c, d. The new d is
      // taken from the later save, so only the shift is checked. Goods that are not traded must
      // keep their history unchanged.
      if (item.isTraded()) {
        expected.erase(expected.begin());
        expected.push_back(history(pricesAfter).back());
      }
      EXPECT_EQ(history(pricesAfter), expected) << id;
    }
  }
  EXPECT_TRUE(game->isShown("Stands/elf/Stop"));
}

TEST_F(TradingDayTest, AFailedSaveIsToldHoldsThePageAndIsMadeGoodTheNextDay) {
  // With the report turned off, only the failed save can be what keeps the page up for the ten
  // seconds below.
  playerPrefsManager::Instance().set_PlayerPrefs_Bool(tPlayerPrefs::b_SeeDayEndPage, false);
  diskIsFull = true;
  finishDay();
  game->wait(10);
  EXPECT_THAT(game->textOf("DayEnd/Status"), HasSubstr("could not be saved"));
  EXPECT_THAT(playtest::audit(), testing::IsEmpty());
  // The file still has the old date, although the day has passed in the running game.
  EXPECT_EQ(readSave("UserData.es3")["MorvastelDate"], 0);

  diskIsFull = false;
  nextDay();
  finishDay();
  EXPECT_EQ(game->textOf("DayEnd/Status"), "Saved");
  // The date is 2, not 1: the second save also brings in the day that the first one failed to
  // write.
  EXPECT_EQ(readSave("UserData.es3")["MorvastelDate"], 2);
}

TEST_F(TradingDayTest, ADayIsFortyEightSecondsOfTheRunningSalesScreenWhateverTheSpeed) {
  startFreshDay();
  // The speed-up must leave the day's length alone; finishDay() measures game seconds.
  sales().set_activeWorldSpeedup();
  EXPECT_NEAR(finishDay(), 48, 0.1);
  // The report is still open here, and lifting the pause does not start the day behind it. Going
  // back leaves the report and does.
  sales().set_notPause();
  EXPECT_FALSE(dayRuns());
  game->back();
  EXPECT_TRUE(dayRuns());

  // Ten seconds run, then 60 pass paused and 60 on another tab. Neither of those counts, so 48 -
  // 10 = 38 are left.
  game->wait(10);
  game->tap("DayControls/Pause");
  game->wait(60);
  game->back();
  game->tap("BottomBar/Tab4");
  game->wait(60);
  game->tap("BottomBar/Tab2");
  EXPECT_NEAR(finishDay(), 38, 0.3);
}

TEST_F(TradingDayTest, TheWantedPageHoldsTheDayUntilItsBountyIsPaidOnce) {
  const BigInt gold = wallet().Goods_GoldCoin;
  sales().swtich_thiefWantedPage();
  // Lifting the pause is not enough while the wanted page is open; the day goes on when the bounty
  // is taken.
  sales().set_notPause();
  EXPECT_FALSE(dayRuns());
  sales().switch_Pause();
  sales().set_RecieveThiefReward();
  EXPECT_TRUE(dayRuns());
  // The shipped bounty for the first licence.
  EXPECT_EQ(wallet().Goods_GoldCoin, gold + 320'000);
}

TEST_F(TradingDayTest, TheReportListsEmptyPostsAndGoodsNearExpiry) {
  finishDay();
  EXPECT_EQ(game->textOf("DayEnd/Store100"), "Human Store A has room for 1 more District 1");
  EXPECT_TRUE(game->isShown("DayEnd/NoEntry"));
  EXPECT_EQ(game->textOf("DayEnd/Change"), "- %");
  nextDay();

  hub().update_KingdomData(human, 1);
  // Molly takes the free post in store 100, which drops off the report, while the new store 111
  // has two posts to fill.
  openStoreAndHireMolly(111, 100);
  const int expiring = stock(kPotion, 900);
  // The end of the day takes one from each date: 1 becomes expired, 4 becomes 3 days and is
  // listed, 5 becomes 4 and is not. The expiring entry is also on display, so its stand must be
  // emptied.
  entry(expiring).expirationDate = 1;
  entry(kPotionEntry).expirationDate = 5;
  entry(kHatEntry).expirationDate = 4;
  display(human, expiring);
  finishDay();
  EXPECT_FALSE(game->isShown("DayEnd/Store100"));
  EXPECT_EQ(game->textOf("DayEnd/Store111"), "Human Store B has room for 2 more District 2");
  EXPECT_FALSE(game->isShown("DayEnd/NoEntry") || game->isShown("DayEnd/Entry0"));
  EXPECT_EQ(game->textOf("DayEnd/Entry1"), "Straw Hat 3 days");
  EXPECT_EQ(game->textOf(fmt::format("DayEnd/Entry{}", expiring)), "Red Potion Expired");
  EXPECT_FALSE(kingdom(human).b_isDisplaying);
}

TEST_F(TradingDayTest, AutoStartCountsDownAfreshEveryDay) {
  finishDay();
  game->tap("DayEnd/AutoStart");
  // nextDay() still needs the button afterwards, so the page on which auto start is switched on
  // must stay open.
  game->wait(6);
  nextDay();

  finishDay();
  // After 2.5 of four seconds, 1.5 are left, shown rounded up as 2. Leaving the page now cuts this
  // count short.
  game->wait(2.5F);
  EXPECT_EQ(game->textOf("DayEnd/Status"), "Next day in 2...");
  game->tap("DayEnd/NextDay");

  finishDay();
  // The new page waits its full four seconds: nothing at 3.9, running at 4.1. A count carried over
  // from the last page would have ended after 1.5.
  game->wait(3.9F);
  EXPECT_FALSE(dayRuns());
  game->wait(0.2F);
  EXPECT_TRUE(dayRuns());
  EXPECT_FALSE(game->isShown("DayEnd"));
}

TEST_F(TradingDayTest, AWatchedAdDoublesTheSpeedForItsTimeNotCountingPauses) {
  // Shortens the speed-up to 20 seconds; the relaunch below makes the game take up the changed
  // row.
  D_timerList::GetEntity(0).f_tCalculTime(tCalculTime::cho);
  D_timerList::GetEntity(0).f_iTime(20);
  start();
  const auto speed = [] { return hub().timeData->timerWorldSpeed; };
  game->tap("DayControls/SpeedUp");
  // Longer than the speed-up itself, to show that its time does not start before the reward is
  // collected.
  game->wait(30);
  EXPECT_EQ(speed(), 1);
  game->tap("Ad/Collect");
  // 20 - 5.5 leaves 14.5, shown rounded down as 14. Thirty paused seconds must not change that.
  game->wait(5.5F);
  EXPECT_EQ(speed(), 2);
  EXPECT_EQ(game->textOf("SpeedUp/TimeLeft"), "00:14");

  sales().set_Pause();
  game->wait(30);
  EXPECT_EQ(game->textOf("SpeedUp/TimeLeft"), "00:14");
  sales().set_notPause();
  // Outlasts the 14.5 seconds left. Speed returns to 1 and the label to the full time.
  game->wait(15);
  EXPECT_EQ(speed(), 1);
  EXPECT_EQ(game->textOf("SpeedUp/TimeLeft"), "00:20");

  sales().set_activeWorldSpeedup();
  game->wait(2.5F);
  EXPECT_EQ(game->textOf("SpeedUp/TimeLeft"), "00:17");
  // Once ads are bought off, the speed stays doubled after the time has run down to zero.
  wallet().update_bNoAds(true);
  game->wait(20);
  EXPECT_EQ(speed(), 2);
  EXPECT_EQ(game->textOf("SpeedUp/TimeLeft"), "00:00");
}

using StandsTest = TradingDayTest;

TEST_F(StandsTest, AStandShowsThePriceAgainstWhatItsEntryCost) {
  display(human, kPotionEntry);
  EXPECT_TRUE(dayRuns());
  EXPECT_EQ(game->textOf("Stands/human/Stock"), "70");
  EXPECT_EQ(game->textOf("Stands/human/DaysLeft"), "112 days");
  // The entry cost 40,000, so 52,000 is 30% more and 35,200 is 12% less. The price text drops what
  // is below a thousand, the margin does not.
  const std::tuple<int, const char*, const char*> cases[] = {
      {52'000, "52a", "(+30%)"}, {40'000, "40a", "(+0%)"}, {35'200, "35a", "(-12%)"}};
  for (const auto& [price, priceText, margin] : cases) {
    hub().itemData->dic_dic_ItemCostDatas.at(human).at(kPotion).set_NewCost(price);
    // Setting the price changes only the data; this call brings the stands' texts up to date.
    sales().updateDisplayItemCost();
    EXPECT_EQ(game->textOf("Stands/human/Price"), priceText);
    EXPECT_EQ(game->textOf("Stands/human/Margin"), margin);
  }
}

TEST_F(StandsTest, SellingOutStopsEveryStandThatShowsTheEntry) {
  openElfStore();
  display(human, kPotionEntry);
  display(elf, kPotionEntry);
  // Both stands draw on the same 70 units. Selling 69 through the human one leaves 1 on the elf
  // one, and the last unit empties both.
  hub().set_BuyItem(human, 100, kPotionEntry, kPotion, 0, 69);
  EXPECT_EQ(game->textOf("Stands/elf/Stock"), "1");
  hub().set_BuyItem(human, 100, kPotionEntry, kPotion, 0, 1);
  EXPECT_TRUE(game->isShown("Stands/human/Display") && game->isShown("Stands/elf/Display"));
  EXPECT_FALSE(kingdom(elf).b_isDisplaying);
  EXPECT_FALSE(game->isShown("Stands/orc/Display"));
}

TEST_F(StandsTest, TheChoiceTakesTheLastEntryPickedAndCanBeCancelled) {
  display(human, kPotionEntry);
  // Picking an entry only offers it to the stands: what is on display stays there until a stand is
  // tapped, and cancelling changes nothing.
  chooseStandFor(kHatEntry);
  EXPECT_FALSE(game->isShown("Stands/human/Town"));
  game->tap("StandChoice/Cancel");
  EXPECT_TRUE(kingdom(human).displays(kPotionEntry));

  chooseStandFor(kPotionEntry);
  // The second pick replaces the first, so Swap puts up the hat.
  chooseStandFor(kHatEntry);
  game->tap("Stands/human/Swap");
  EXPECT_TRUE(kingdom(human).displays(kHatEntry));
  EXPECT_FALSE(game->isShown("StandChoice"));
  EXPECT_TRUE(game->isShown("Stands/human/Town"));
  game->tap("Stands/human/Stop");
  EXPECT_FALSE(kingdom(human).b_isDisplaying);
}

TEST_F(StandsTest, GoodsPickedOverTheTownPanelLeadBackToTheStands) {
  game->tap("Stands/human/Town");
  game->skipIntroductions();
  chooseStandFor(kHatEntry);
  game->tap("Stands/human/Display");
  EXPECT_TRUE(kingdom(human).displays(kHatEntry));
  EXPECT_TRUE(dayRuns());
}

TEST_F(StandsTest, GoodsThatExpireDuringTheChoiceStayOffTheStand) {
  // Valid when picked, expired once the day ends. The tap that follows must close the choice
  // without displaying it.
  entry(kHatEntry).expirationDate = 1;
  chooseStandFor(kHatEntry);
  startFreshDay();
  game->tap("Stands/human/Display");
  EXPECT_FALSE(kingdom(human).b_isDisplaying);
  EXPECT_FALSE(game->isShown("StandChoice"));
}

TEST_F(StandsTest, ADisposalEmptiesTheStandAtOnceAndNeverItsNextEntry) {
  display(human, kPotionEntry);
  // All 70 units go, which empties the stand. Leaving the screen and returning must not apply that
  // disposal to the hat that took the potion's place.
  storage().edit_DispasalStorageItem(kPotionEntry, kPotion, 1, 70);
  display(human, kHatEntry);
  game->tap("BottomBar/Tab4");
  game->tap("BottomBar/Tab2");
  EXPECT_TRUE(game->isShown("Stands/human/Stop"));
}

TEST_F(StandsTest, AStandWhoseEntryIsMissingFromTheSaveShowsNothing) {
  display(human, kHatEntry);
  ASSERT_TRUE(saveProgress());
  close();
  // The entry is erased between close() and start(), so the stand's saved id points at nothing on
  // the next launch. The day run below shows that sales cope with it too.
  editSave("StorageData.es3",
           [](boost::json::object& save) { save["Product"].as_object().erase("1"); });
  start();
  EXPECT_TRUE(game->isShown("Stands/human/Display"));
  finishDay();
}

TEST_F(StandsTest, PagingNamesTheDistrictOrOffersTheVisaForTheNext) {
  hub().update_KingdomData(human, 1);
  game->tap("Stands/human/Next");
  EXPECT_EQ(game->textOf("Stands/human/Title"), "Human - District 2");
  // District 2 is the last one open, so another step offers a visa instead. Closing the offer
  // leaves the page where it was.
  game->tap("Stands/human/Next");
  game->tap("human/VisaPanel/Close");
  EXPECT_EQ(game->textOf("Stands/human/Title"), "Human - District 2");
  game->tap("Stands/orc/BuyVisa");
  EXPECT_TRUE(game->isShown("orc/VisaPanel"));
}

}  // namespace
}  // namespace farshore
