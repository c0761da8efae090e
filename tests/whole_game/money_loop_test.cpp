/*
 * Plays a whole game by tapping named controls and checks the records behind the screen at each
 * stage. The helpers rely on where earlier ones stopped: apples are bought before they are sold,
 * their stand is stopped before gold is compared exactly, and the relic is bought before a store
 * can show it. `tradeUntil` carries the game from event to event. At the end `possessions`
 * describes the state as lines of text, once before and once after a relaunch, and the two must be
 * equal.
 */
#include "core/alerts/alert_numbers.hpp"
#include "economy/buying_fixture.hpp"
#include "kingdom/data/kingdom_data.hpp"
#include "kingdom/data/store_data.hpp"
#include "office/data/office_data_component.hpp"
#include "tables/core_and_simulation/settings_tables.hpp"

namespace farshore {
namespace {

using testing::ElementsAre;

// One game from a new profile, played by taps alone. The player only starts richer than usual, so
// that the orcs' visa is not a hundred days away.
class MoneyLoopTest : public BuyingTest {
 protected:
  // The item numbers recur as text in control paths such as Item10103 and Relic30001, and
  // `kApples` as Entry2, so a change here needs one there too.
  static constexpr int kApple = 10103;
  static constexpr int kShell = 30001;
  static constexpr int kFirstStore = 100;
  static constexpr int kSecondStore = 101;
  static constexpr int kApples = 2;  // The first storage id after the starting goods.
  static constexpr float kLongestWait = 600;

  MoneyLoopTest() {
    const auto newGame = D_StartingVariableIndex::GetEntity(0);
    newGame.f_GoldCoin("20000000000");
    newGame.f_iFlower(10);
  }

  // Gives a reference to the live amount. A caller that compares gold over time has to copy it
  // into a `BigInt` first.
  static const BigInt& gold() { return wallet().Goods_GoldCoin; }
  static class_StoreDataForm& store(int id) {
    return hub().storeDataComponent->dic_myStoreData.at(id);
  }
  static int lampLevel() {
    return hub().kingdomData->district(tKingdomTribe::human, 0).dic_PropLv.at(tKingdomProp::lamp);
  }

  // Lets the days go by, answering what comes up on the way.
  void tradeUntil(const std::string& event, const std::function<bool()>& done) {
    const double deadline = game->clock.monotonicSeconds() + kLongestWait;
    // `done` is asked before anything is tapped. A wait for DayEnd therefore ends with that page
    // still open instead of moving on to the next day.
    while (!done()) {
      game->tapIfShown("DayEnd/NextDay");
      game->skipIntroductions();
      if (game->clock.monotonicSeconds() > deadline)
        throw playtest::Failure("waited in vain for " + event);
    }
  }

  // Everything that the loop changes, to be compared across a relaunch.
  static std::vector<std::string> possessions() {
    std::vector<std::string> lines{
        fmt::format("gold {}, diamonds {}, flowers {}, licence {}, day {}", gold(),
                    wallet().Goods_RedDia, wallet().Goods_Flower, wallet().tradeLicenseLv,
                    wallet().MorvastelDate),
        fmt::format("lamps {}", lampLevel())};
    for (const auto& [id, entry] : storage().dic_StorageItemDatas) {
      lines.push_back(fmt::format("entry {}: {} of {} at {}, {} days", id, entry.i_ProductAmount,
                                  entry.i_ItemID, entry.bigI_BuyCost, entry.expirationDate));
    }
    for (const auto& [id, held] : storage().dic_FSrelicItem_userHave) {
      lines.push_back(
          fmt::format("relic {}: {} of {} placed", id, held.i_UseAmount, held.i_HaveAmount));
    }
    for (auto& [id, each] : hub().storeDataComponent->dic_myStoreData) {
      if (!each.isOpen()) continue;
      lines.push_back(fmt::format("store {}: level {}, clerks [{}], relics [{}], {} s a sale", id,
                                  each.storeLvID, fmt::join(each.workingClerks(), " "),
                                  fmt::join(each.list_FSrelic, " "), each.f_StoreSpeed));
    }
    // A stand without goods is written as -1, whatever storage id it may still hold.
    for (const auto& [tribe, kingdom] : hub().kingdomData->dic_KingdomView_and_DisplayData) {
      lines.push_back(fmt::format("{}: {} districts, shows {}", enumName(tribe),
                                  hub().kingdomData->return_OpenDistrictCount(tribe),
                                  kingdom.b_isDisplaying ? kingdom.storageID : -1));
    }
    return lines;
  }

  void takeLicenceAndOrderApples() {
    goTo(screen::kWholesale);
    const float diamonds = wallet().Goods_RedDia;
    buyLicence(kFirstLicence);
    EXPECT_EQ(wallet().tradeLicenseLv, 2);
    EXPECT_GT(wallet().Goods_RedDia, diamonds);

    tap("Item10103/Order");
    EXPECT_TRUE(shown("Chart/humanLine0"));
    tap("OrderSheet/Close");
    // Gold is noted after the licence is paid for, so the difference is the price of the apples
    // alone: 90 apples at 50 must take 4500.
    const BigInt before = gold();
    goOnWithOrder(kApple);
    dragSliderToEnd();
    tap("Calculator/Buy");
    expectAlert(alert::kDelivered);
    const class_StorageItemForm& apples = storage().dic_StorageItemDatas.at(kApples);
    EXPECT_EQ(gold(), before - apples.bigI_BuyCost * apples.i_ProductAmount);
    EXPECT_EQ(storage().Goods_StorageCount.now_ItemAmount,
              storage().Goods_StorageCount.max_ItemAmount);
  }

  void buyRelic() {
    tap("Wholesale/RelicsTab");
    tap("RelicCatalogue/Relic30001");
    enter("RelicOrderSheet/Buy");
    EXPECT_EQ(storage().dic_FSrelicItem_userHave.at(kShell).i_HaveAmount, 1);
  }

  // `storageID` is the number of a storage entry, not of a kind of goods.
  void display(std::string_view tribe, int storageID) {
    enter(fmt::format("Stands/{}/Display", tribe));
    enter(fmt::format("Storage/Entry{}/Display", storageID));
  }

  void sellSomeApples() {
    goTo(screen::kSales);
    display("human", kApples);
    const auto stocked = storage().dic_StorageItemDatas.at(kApples).i_ProductAmount;
    const BigInt before = gold();
    tradeUntil("a sale", [&] { return gold() > before; });
    EXPECT_LT(storage().dic_StorageItemDatas.at(kApples).i_ProductAmount, stocked);
    // Without the stop, further sales would upset the exact sums in `catchThief` and
    // `disposeOfExpiredApples`.
    tap("Stands/human/Stop");
  }

  void catchThief() {
    // Being shown is not enough, for the tap needs a point that can be reached. `shown` comes
    // first so that `find` is called only for a thief who is there.
    tradeUntil("the thief",
               [this] { return shown("Thief") && game->reachablePoint(game->find("Thief")); });
    const BigInt before = gold();
    tap("Thief");
    enter("WantedPage/Collect");
    // Waits for any change instead of a gain, so that a wrong sum, even a loss, reaches the exact
    // check below.
    tradeUntil("the bounty", [&] { return gold() != before; });
    EXPECT_EQ(gold(), before + wallet().thiefReward());
  }

  void sweepUpLostArticle() {
    // What the article gives is left open: diamonds, flowers or an addition to one of the office's
    // reward banks all raise this one sum.
    const auto finds = [] {
      float sum = wallet().Goods_RedDia + static_cast<float>(wallet().Goods_Flower);
      for (const auto& [goods, bank] : hub().officeData->dic_AutoRewardData)
        sum += bank.AccumulateAutoRewardIndex;
      return sum;
    };
    tradeUntil("a lost article", [this] {
      return shown("LostArticle") && game->reachablePoint(game->find("LostArticle"));
    });
    const float before = finds();
    tap("LostArticle");
    tradeUntil("the find", [&] { return finds() > before; });
  }

  void disposeOfExpiredApples() {
    // A reference into the storage, so the expiry is seen to change as the days pass. It is not to
    // be used after the disposal, which removes the entry.
    const class_StorageItemForm& apples = storage().dic_StorageItemDatas.at(kApples);
    tradeUntil("the apples to expire",
               [&] { return apples.expirationDate == 0 && !shown("DayEnd"); });
    // Half the price comes back for each apple, and the halving is rounded down before
    // multiplying: 10 apples bought at 45 give 220, not 225.
    const BigInt refunded = gold() + apples.bigI_BuyCost / 2 * apples.i_ProductAmount;
    openStorage();
    tap("Storage/Entry2/Dispose");
    enter("Disposal/Confirm");
    tap("Storage/Close");
    EXPECT_EQ(gold(), refunded);
    EXPECT_FALSE(storage().dic_StorageItemDatas.contains(kApples));
  }

  void buildUpTheTown() {
    const int lamps = lampLevel();
    enter("Stands/human/Town");
    enter("TownPanel/lamp/Raise");
    EXPECT_EQ(lampLevel(), lamps + 1);
    enter("TownPanel/PlotB/BuyStore");
    EXPECT_TRUE(store(kSecondStore).isOpen());

    // Noted before the dismissal, because the hire list names its button after this clerk and the
    // first store has no working clerk afterwards.
    const int clerk = store(kFirstStore).workingClerks().at(0);
    tap("TownPanel/StoreTabA");
    enter("StorePage/Upgrade");
    EXPECT_EQ(store(kFirstStore).storeLvID, 2);
    tap("StorePage/Staff0/Fire");
    EXPECT_TRUE(store(kFirstStore).workingClerks().empty());

    // Both stores share the StorePage paths; the tab tapped last decides which one they act on.
    tap("TownPanel/StoreTabB");
    tap("StorePage/Staff0/Hire");
    enter(fmt::format("HireList/Clerk{}", clerk));
    EXPECT_THAT(store(kSecondStore).workingClerks(), ElementsAre(clerk));
    tap("StorePage/Relic0/Add");
    enter("RelicList/Relic30001/Select");
    EXPECT_THAT(store(kSecondStore).list_FSrelic, ElementsAre(kShell));
    tap("TownPanel/Close");
  }

  void buyVisa(tKingdomTribe tribe, std::string_view button) {
    const int districts = hub().kingdomData->return_OpenDistrictCount(tribe);
    tap(fmt::format("Stands/{}/{}", enumName(tribe), button));
    tap("VisaPanel/Buy");
    enter("PurchaseReward/Receive");
    EXPECT_EQ(hub().kingdomData->return_OpenDistrictCount(tribe), districts + 1);
  }
};

TEST_F(MoneyLoopTest, WholeLoopIsPlayedByTapsAndOutlastsARelaunch) {
  start();
  takeLicenceAndOrderApples();
  buyRelic();
  sellSomeApples();
  catchThief();
  sweepUpLostArticle();
  disposeOfExpiredApples();
  buildUpTheTown();
  buyVisa(tKingdomTribe::human, "Next");
  buyVisa(tKingdomTribe::elf, "BuyVisa");
  buyVisa(tKingdomTribe::orc, "BuyVisa");
  // Entry 2, the apples, was disposed of, so the orcs get entry 1 from the starting goods.
  display("orc", 1);

  tradeUntil("the end of the day", [this] { return shown("DayEnd"); });
  game->wait(2);
  const auto atDayEnd = possessions();
  start();
  EXPECT_EQ(possessions(), atDayEnd);
  EXPECT_TRUE(shown("Stands/orc/Stop"));
}

}  // namespace
}  // namespace farshore
