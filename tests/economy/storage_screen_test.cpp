/*
 * Taps through the storage screen of a running game and compares its entries with the storage
 * records behind them. Tests often close the screen, change records, prices or stands directly and
 * open it again, so that they see what opening brings up to date. Entries are found by node names
 * built from their storage ids. Records are handed out by reference, so a test can change an
 * expiry date in place.
 */
#include "economy/buying_fixture.hpp"
#include "kingdom/data/kingdom_data.hpp"
#include "tables/core_and_simulation/goods_tables.hpp"

namespace farshore {
namespace {

class StorageScreenTest : public BuyingTest {
 protected:
  // A new game has the entries 0 and 1, so the first of these is "Entry2".
  static class_StorageItemForm& stock(int itemID, int cost, int amount) {
    // The id has to be read before the write: the new record takes the counter's value, and the
    // counter then moves on.
    const int storageID = storage().storageID_accumulateCount;
    storage().write_StorageData(itemID, cost, amount);
    return storage().dic_StorageItemDatas.at(storageID);
  }

  static void sellOut(int storageID) {
    const auto amount = storage().dic_StorageItemDatas.at(storageID).i_ProductAmount;
    storage().edit_StorageData(tKingdomTribe::human, true, storageID, amount,
                               static_cast<int>(amount));
  }

  void closeStorage() { tap("Storage/Close"); }

  // A failed ASSERT_TRUE leaves only this helper, so the test that called it still goes on to its
  // own checks.
  void watchAd() {
    ASSERT_TRUE(game->waitUntil([this] { return shown("Ad/Collect"); }, 30));
    tap("Ad/Collect");
    game->wait(0.5F);
  }
};

TEST_F(StorageScreenTest, CatchesUpWithWhatHappenedWhileItWasHidden) {
  start();
  openStorage();
  closeStorage();

  stock(kSword, 100, 1250);
  // Entry 3 both arrives and sells out while the screen is closed, so it must not turn up at all.
  sellOut(stock(kSword, 100, 5).i_storageID);
  sellOut(1);
  storage().edit_StorageData(tKingdomTribe::human, false, 0, 10, 10);
  const auto& potions = storage().dic_StorageItemDatas.at(0);
  // Margins compare the market price with what the entry cost: 8/10 of the cost gives -20%, and
  // 150 against 100 gives +50%.
  setPrices(tKingdomTribe::human, kPotion, {potions.bigI_BuyCost * 8 / 10});
  setPrices(tKingdomTribe::human, kSword, {150});
  openStorage();

  EXPECT_EQ(text("Entry0/Amount"), std::to_string(potions.i_ProductAmount));
  EXPECT_EQ(text("Entry0/Margins/human"), "-20%");
  EXPECT_FALSE(shown("Entry1"));
  EXPECT_EQ(text("Entry2/Amount"), "1,250");
  EXPECT_EQ(text("Entry2/Margins/human"), "+50%");
  EXPECT_EQ(text("Entry2/Margins/orc"), "-");
  EXPECT_FALSE(shown("Entry3"));
  EXPECT_FALSE(shown("Storage/Empty"));

  closeStorage();
  // Entries 1 and 3 are gone already, so selling out 0 and 2 leaves nothing to list.
  sellOut(0);
  sellOut(2);
  openStorage();
  EXPECT_TRUE(shown("Storage/Empty"));
}

TEST_F(StorageScreenTest, MarksTheKingdomsThatSellAnEntry) {
  start();
  openStorage();
  EXPECT_FALSE(shown("OnSale")) << "an empty stand holds the id 0 too";
  closeStorage();

  hub().kingdomData->edit_write_DisplayData(tKingdomTribe::human, 1);
  hub().kingdomData->edit_write_DisplayData(tKingdomTribe::elf, 1);
  openStorage();
  EXPECT_TRUE(shown("Entry1/OnSale/human"));
  EXPECT_TRUE(shown("Entry1/OnSale/elf"));
  EXPECT_FALSE(shown("Entry1/OnSale/orc"));
  EXPECT_FALSE(shown("Entry0/OnSale"));
}

TEST_F(StorageScreenTest, GoodsGoOnDisplayFromTheSalesScreenOnly) {
  start();
  goTo(screen::kWholesale);
  openStorage();
  EXPECT_FALSE(enabled("Entry0/Display"));
  goTo(screen::kSales);
  openStorage();
  EXPECT_TRUE(enabled("Entry0/Display"));
}

TEST_F(StorageScreenTest, DisposalRefundsHalfOfEachUnitAndFreesTheSlotForNewGoods) {
  start();
  class_StorageItemForm& batch = stock(kSword, 101, 3);
  openStorage();
  EXPECT_FALSE(shown("Entry2/Dispose"));
  closeStorage();
  // A date of 0 counts as expired, which swaps the entry's Display button for Dispose.
  batch.expirationDate = 0;
  openStorage();
  EXPECT_FALSE(shown("Entry2/Display"));

  const BigInt gold = wallet().Goods_GoldCoin;
  tap("Entry2/Dispose");
  tap("Disposal/Close");
  EXPECT_EQ(wallet().Goods_GoldCoin, gold);
  const Node* slot = &game->find("Entry2");
  tap("Entry2/Dispose");
  tap("Disposal/Confirm");
  // The half is rounded down for each unit: 101 / 2 is 50, and three units give 150. Half of the
  // whole 303 would give 151.
  EXPECT_EQ(wallet().Goods_GoldCoin, gold + 150);
  EXPECT_FALSE(shown("Entry2"));
  EXPECT_FALSE(storage().dic_StorageItemDatas.contains(2));

  game->skipIntroductions();
  // Leaving on the relic tab shows that the next opening returns to the goods tab, where Entry3 is
  // looked for.
  tap("Storage/RelicsTab");
  closeStorage();
  stock(kPotion, 100, 9);
  openStorage();
  EXPECT_EQ(&game->find("Entry3"), slot);
  EXPECT_TRUE(shown("Entry3/Display"));
  EXPECT_EQ(text("Entry3/Name"), "Red Potion");
}

TEST_F(StorageScreenTest, AnAdKeepsExpiredGoodsAWeekLongerOnce) {
  start();
  class_StorageItemForm& batch = stock(kSword, 100, 3);
  batch.expirationDate = 0;
  openStorage();
  tap("Entry2/Dispose");
  tap("Disposal/Extend");
  watchAd();
  EXPECT_EQ(text("Entry2/DaysLeft"), "7 days");
  EXPECT_TRUE(shown("Entry2/Display"));

  closeStorage();
  batch.expirationDate = 0;
  openStorage();
  tap("Entry2/Dispose");
  EXPECT_FALSE(enabled("Disposal/Extend"));
}

TEST_F(StorageScreenTest, RelicsAndRelicGoodsAreOnTheRelicTab) {
  // The launch reads the tables, so the row is changed before start().
  D_ItemInfo::GetEntity("Wooden Sword")->f_tItemPanelType(tItemPanelType::FarshoreRelic);
  start();
  stock(kSword, 100, 3);
  openStorage();
  EXPECT_FALSE(shown("Entry2"));
  tap("Storage/RelicsTab");
  EXPECT_TRUE(shown("Relics/Entry2"));

  // The first relic is added with the screen open and must be counted at once, the second while it
  // is closed.
  storage().add_buyFSrelic(30001);
  EXPECT_EQ(text("Relic30001/Owned"), "Owned: 1");
  closeStorage();
  storage().add_buyFSrelic(30001);
  sellOut(2);
  openStorage();
  tap("Storage/RelicsTab");
  EXPECT_EQ(text("Relic30001/Owned"), "Owned: 2");
  EXPECT_FALSE(shown("Entry2"));
}

}  // namespace
}  // namespace farshore
