/*
 * Buys licences and goods on the wholesale screen, through the pages of the order sheet: price
 * trend, then market, then either the licence itself or the calculator for an amount. The tests
 * set gold, storage room, licence level and prices directly, and then check the list, alerts,
 * wallet and new storage entries. Sheets are also opened from other screens, where ordering is
 * limited. The last group measures the price chart by the positions of its nodes.
 */
#include "core/alerts/alert_numbers.hpp"
#include "core/hud/hud_manager.hpp"
#include "economy/buying_fixture.hpp"
#include "economy/order_sheet/order_sheet.hpp"
#include "economy/order_sheet/order_texts.hpp"
#include "kingdom/data/kingdom_data.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/slider.hpp"
#include "tables/core_and_simulation/goods_tables.hpp"

namespace farshore {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WholesaleTest : public BuyingTest {
 protected:
  // The level is set before the screen is shown, so the list is built for it.
  void startAtLevel(int level) {
    start();
    wallet().set_LicenseLv(level);
    goTo(screen::kWholesale);
  }

  // The headers and rows of the list, from the top.
  std::vector<std::string> listed() {
    // Headers and rows are told by the start of their names, as the list holds other nodes too.
    // The order matters, because the sorting tests compare whole lists.
    std::vector<std::string> names;
    game->find("Wholesale/Goods").forEachShown([&](const Node& node) {
      if (node.name().starts_with("Item") || node.name().starts_with("Level"))
        names.push_back(node.name());
    });
    return names;
  }
};

TEST_F(WholesaleTest, LicenceGivesWayToItsGoodsAndTheNextLicence) {
  startAtLevel(1);
  EXPECT_THAT(listed(), ElementsAre("Level1", "Item10100"));

  // Exactly the human price, so that paying it leaves 0. The elf price is set to 1 to tell the two
  // apart: had the picked market been charged, almost all the gold would remain.
  const BigInt price = hub().itemData->price(tKingdomTribe::human, kFirstLicence);
  wallet().Goods_GoldCoin = price;
  setPrices(tKingdomTribe::elf, kFirstLicence, {1});
  openMarketPage(kFirstLicence);
  tap("Markets/elf");
  tap("Markets/Next");

  EXPECT_EQ(wallet().Goods_GoldCoin, 0) << "the human price is paid, whichever market was picked";
  EXPECT_EQ(wallet().tradeLicenseLv, 2);
  EXPECT_FALSE(shown("OrderSheet"));
  EXPECT_TRUE(shown("PurchaseReward"));
  EXPECT_THAT(listed(), ElementsAre("Level1", "Item10101", "Item10102", "Item10103", "Item10104",
                                    "Level2", "Item10200"));
}

TEST_F(WholesaleTest, LicenceIsRefusedWhenGoldIsShort) {
  startAtLevel(1);
  // One coin short is enough for a refusal, and the sheet stays on the market page with gold and
  // level unchanged.
  const BigInt gold = hub().itemData->price(tKingdomTribe::human, kFirstLicence) - 1;
  wallet().Goods_GoldCoin = gold;
  goOnWithOrder(kFirstLicence);

  expectAlert(alert::kGoldShort);
  EXPECT_EQ(wallet().Goods_GoldCoin, gold);
  EXPECT_EQ(wallet().tradeLicenseLv, 1);
  EXPECT_TRUE(shown("OrderSheet/Markets"));
}

TEST_F(WholesaleTest, MythLicenceOutlastsARelaunchAndIsSoldOnce) {
  startAtLevel(10);
  // Far more than the licences cost, so gold plays no part here.
  wallet().Goods_GoldCoin = pow(BigInt(10), 20);
  EXPECT_FALSE(shown("Item11100"));
  buyLicence(11000);
  EXPECT_FALSE(shown("Item11000"));
  // Asks for one node, not just a visible one, as a second row for the same licence could
  // otherwise hide behind the first.
  EXPECT_EQ(game->findAll("Item11100").size(), 1);
  EXPECT_EQ(text("Level11/Cost"), text("Item11100/Cost"));

  start();
  goTo(screen::kWholesale);
  buyLicence(11100);
  EXPECT_EQ(wallet().tradeLicenseLv, 12);
  EXPECT_FALSE(shown("Item11100"));
  EXPECT_TRUE(shown("Item11101"));

  // The second relaunch builds the list from the saved level 12, and the licence already bought
  // must not come back.
  start();
  goTo(screen::kWholesale);
  EXPECT_FALSE(shown("Item11100"));
  EXPECT_TRUE(shown("Item11104"));
}

TEST_F(WholesaleTest, SortOrderStaysButTheTabReturnsToGoods) {
  startAtLevel(2);
  const auto built = listed();
  // Turns the whole list over, so each header ends up below its goods. Visiting another screen
  // then resets the tab but keeps this order.
  tap("SortUp");
  tap("Wholesale/RelicsTab");
  EXPECT_TRUE(shown("RelicCatalogue"));
  EXPECT_FALSE(shown("SortUp"));

  goTo(screen::kSales);
  goTo(screen::kWholesale);
  EXPECT_FALSE(shown("RelicCatalogue"));
  EXPECT_THAT(listed(), ElementsAre("Item10200", "Level2", "Item10101", "Item10102", "Item10103",
                                    "Item10104", "Level1"));
  tap("SortDown");
  EXPECT_EQ(listed(), built);
}

TEST_F(WholesaleTest, MarginsCatchUpWhenTheScreenIsShownAgain) {
  startAtLevel(2);
  // The prices are changed with the wholesale screen hidden, so showing it again has to refresh
  // the margins.
  goTo(screen::kSales);
  const BigInt base = hub().itemData->item(kPotion).bigI_BaseCost;
  hub().kingdomData->kingdom(tKingdomTribe::elf).t_ActiveCheck = tActiveCheck::unlock;
  // Against the base cost, 110 / 100 gives +10% and 95 / 100 gives -5%. The orc market is not open
  // and shows a dash without a margin.
  setPrices(tKingdomTribe::human, kPotion, {base * 110 / 100});
  setPrices(tKingdomTribe::elf, kPotion, {base * 95 / 100});
  goTo(screen::kWholesale);
  EXPECT_EQ(text("Item10101/Margins"), "+10% -5% -");

  tap("Item10101/Order");
  EXPECT_EQ(text("Trend/elf/Margin"), "(-5%)");
  EXPECT_EQ(text("Trend/orc/Price"), "-");
  EXPECT_FALSE(shown("Trend/orc/Margin"));
}

TEST_F(WholesaleTest, ANewKingdomsMarginsShowWithoutWaitingForPricesToMove) {
  startAtLevel(2);
  // Storage is opened once before the kingdom is added, so its entry has already been shown with
  // the elf market closed.
  openStorage();
  goTo(screen::kSales);
  hub().update_KingdomData(tKingdomTribe::elf, 0);

  goTo(screen::kWholesale);
  EXPECT_THAT(text("Item10101/Margins/elf"), testing::EndsWith("%"));
  openStorage();
  EXPECT_THAT(text("Entry0/Margins/elf"), testing::EndsWith("%"));
}

class OrderTest : public WholesaleTest {
 protected:
  // Gives gold for exactly this many swords at base cost, and storage room counted from what it
  // holds now. A negative room means that storage is over its limit. Both are set before the
  // calculator opens, since it works out its maximum from them.
  void openCalculator(const BigInt& unitsAffordable, int room) {
    wallet().Goods_GoldCoin = hub().itemData->item(kSword).bigI_BaseCost * unitsAffordable;
    storage().Goods_StorageCount.max_ItemAmount =
        storage().Goods_StorageCount.now_ItemAmount + room;
    goOnWithOrder(kSword);
  }
};

TEST_F(OrderTest, GoldOrRoomLimitsTheOrderWhicheverIsLess) {
  struct Case {
    int affordable;
    int room;
    const char* most;
    OrderText message;
  };
  startAtLevel(2);
  // With gold for 11 and room for 10, storage is the limit. At 10 and 10 they are equal, and gold
  // is the one named. Each round also starts from an amount of 0, whatever was chosen before.
  for (const Case& each :
       {Case{11, 10, "10", OrderText::LimitedByStorage},
        Case{10, 10, "10", OrderText::LimitedByGold}, Case{1, 5, "1", OrderText::LimitedByGold}}) {
    openCalculator(each.affordable, each.room);
    EXPECT_EQ(text("Calculator/Amount"), "0");
    dragSliderToEnd();
    EXPECT_EQ(text("Calculator/Amount"), each.most);
    EXPECT_EQ(text("Calculator/Message"), orderText(each.message));
    tap("OrderSheet/Close");
  }
}

TEST_F(OrderTest, OrderPaysBaseCostForTheAmountRoundedDown) {
  startAtLevel(2);
  const BigInt base = hub().itemData->item(kSword).bigI_BaseCost;
  // Read before buying, because the delivery will take this id.
  const int newID = storage().storageID_accumulateCount;
  openCalculator(7, 100);
  // Half of the 7 affordable units is 3.5, rounded down to 3. That leaves gold for 4.
  game->find("Calculator/Slider").get<Slider>().setValue(0.5F);
  tap("Calculator/Buy");

  expectAlert(alert::kDelivered);
  EXPECT_FALSE(shown("OrderSheet"));
  const class_StorageItemForm& entry = storage().dic_StorageItemDatas.at(newID);
  EXPECT_EQ(entry.i_ItemID, kSword);
  EXPECT_EQ(entry.i_ProductAmount, 3);
  EXPECT_EQ(entry.bigI_BuyCost, base);
  EXPECT_EQ(wallet().Goods_GoldCoin, base * 4);
}

TEST_F(OrderTest, RefusedOrderBuysNothingEvenAfterAnAmountWasChosenEarlier) {
  struct Case {
    int affordable;
    int room;
    int alert;
    OrderText message;
  };
  startAtLevel(2);
  // Leaves a chosen amount of 10 behind, which the refused orders below must not pick up.
  openCalculator(10, 10);
  dragSliderToEnd();
  tap("OrderSheet/Close");
  const int nextID = storage().storageID_accumulateCount;

  // When both gold and room are lacking, the full storage is what is reported. The -3 covers
  // storage that is already overfull.
  for (const Case& each : {Case{0, 5, alert::kGoldShort, OrderText::NoGold},
                           Case{0, 0, alert::kStorageFull, OrderText::NoRoom},
                           Case{5, -3, alert::kStorageFull, OrderText::NoRoom}}) {
    openCalculator(each.affordable, each.room);
    // Read after openCalculator(), which sets the gold anew in each round.
    const BigInt gold = wallet().Goods_GoldCoin;
    expectAlert(each.alert);
    EXPECT_EQ(text("Calculator/Message"), orderText(each.message));
    dragSliderToEnd();
    EXPECT_EQ(game->find("Calculator/Slider").get<Slider>().value(), 0);

    tap("Calculator/Buy");
    expectAlert(alert::kOrderOfNothing);
    EXPECT_EQ(wallet().Goods_GoldCoin, gold);
    // An unchanged counter means that no entry was created, not even an empty one.
    EXPECT_EQ(storage().storageID_accumulateCount, nextID);
    tap("OrderSheet/Close");
  }
}

TEST_F(OrderTest, FreeGoodsAreLimitedByRoomAlone) {
  // At a price of 0 gold sets no limit, and dividing the gold by the price would have no answer.
  // With no gold at all, the 12 free places decide.
  D_ItemInfo::GetEntity("Wooden Sword")->f_sBaseCost("0");
  startAtLevel(2);
  openCalculator(0, 12);
  dragSliderToEnd();
  EXPECT_EQ(text("Calculator/Amount"), "12");
}

TEST_F(OrderTest, MarketMustBePickedEachTimeItsPageIsShown) {
  startAtLevel(2);
  openMarketPage(kSword);
  EXPECT_FALSE(enabled("Markets/Next"));
  tap("Markets/orc");
  tap("Markets/Next");
  // Going back drops the picked market, so Next is disabled until one is picked again.
  tap("Calculator/Back");
  EXPECT_FALSE(enabled("Markets/Next"));
  tap("Markets/Back");
  EXPECT_TRUE(shown("Trend"));

  // Called directly from the trend page, this goes straight to the calculator without the market
  // page in between.
  ItemOrderSheetManager::Instance().btnClici_Switch_TrendToCalculator();
  EXPECT_TRUE(shown("Calculator"));
  EXPECT_FALSE(shown("Trend"));
}

TEST_F(OrderTest, OrderIsOfferedOnlyAtWholesaleAndOnlyUnderALicence) {
  startAtLevel(1);
  // Opens the sheet for goods whose licence has not been bought: the order button is there but
  // disabled. From storage, further down, it is not there at all.
  UI_FixedManager::Instance().On_ItemOrderSheet(kPotion);
  EXPECT_FALSE(enabled("Trend/Order"));
  tap("OrderSheet/Close");

  openStorage();
  tap("Entry0/Info");
  EXPECT_TRUE(shown("Trend"));
  EXPECT_FALSE(shown("Trend/Order"));
}

TEST_F(OrderTest, EveryEntryFitsItsPagesInEveryLanguage) {
  for (const Language each : {Language::Korean, Language::English, Language::Japanese}) {
    // The first launch writes the preferences file. The game is then closed, the language changed
    // in it, and startAtLevel() launches again with the new one.
    start();
    close();
    editSave("preferences.json",
             [each](auto& values) { values["i_VevurLanguge"] = static_cast<int>(each); });
    startAtLevel(11);
    ASSERT_EQ(language(), each);
    for (const tKingdomTribe market : kKingdoms) {
      // All markets are opened so that their prices and margins are filled in on the pages that
      // are audited.
      hub().kingdomData->kingdom(market).t_ActiveCheck = tActiveCheck::unlock;
    }
    for (const auto& [itemID, item] : hub().itemData->dic_ItemInfoDatas) {
      if (!item.isTraded() && !item.isLicence()) continue;
      UI_FixedManager::Instance().On_ItemOrderSheet(itemID);
      // Lets the sheet finish opening before its layout is audited.
      game->wait(0.4F);
      EXPECT_THAT(playtest::audit(), IsEmpty()) << item.s_Name;
      ItemOrderSheetManager::Instance().BtnClick_Switch_TrendToChoseKingdom();
      EXPECT_THAT(playtest::audit(), IsEmpty()) << item.s_Name;
    }
  }
}

class ChartTest : public WholesaleTest {
 protected:
  // Gives one price history to the human market and another to each of the others, so the averages
  // below are taken over all markets.
  void draw(const std::vector<BigInt>& human, const std::vector<BigInt>& others) {
    for (const tKingdomTribe market : kKingdoms) {
      setPrices(market, kPotion, market == tKingdomTribe::human ? human : others);
    }
    UI_FixedManager::Instance().On_ItemOrderSheet(kPotion);
  }

  float chartHeight() { return sizeOf(game->find("Chart/Area")).y; }

  // Of the market's points, above the middle line.
  std::vector<float> heights(std::string_view market) {
    // Positions grow downwards from the top, so taking them from half the height gives positive
    // values above the middle. Points are read until the first number that is not shown, so an
    // undrawn market gives an empty list.
    std::vector<float> heights;
    for (int index = 0; shown(fmt::format("{}Point{}", market, index)); ++index) {
      heights.push_back(chartHeight() / 2 -
                        game->find(fmt::format("{}Point{}", market, index)).position.y);
    }
    return heights;
  }
};

TEST_F(ChartTest, ClosedMarketsCountInTheScaleButAreNotDrawn) {
  start();
  // Too large for 64 bits, so the chart has to scale whole BigInt prices.
  const BigInt unit = pow(BigInt(10), 20);
  draw({unit * 100, unit * 300}, {unit * 300, unit * 400});  // The mean is 300, the highest 400.
  game->wait(0.5F);
  EXPECT_THAT(heights("elf"), IsEmpty());
  // The human market's second price equals the mean of 300, which lies on the middle line. Without
  // the hidden elf and orc prices the mean would be 200 and this point would sit higher.
  EXPECT_EQ(heights("human").at(1), 0);

  hub().kingdomData->kingdom(tKingdomTribe::elf).t_ActiveCheck = tActiveCheck::unlock;
  // The sheet is already open, so the newly opened market is drawn only after this refresh. Its
  // 300 lies on the middle line and its 400 a quarter of the height above; two points take one
  // line.
  UI_FixedManager::Instance().update_itemOrderSheet_itemCostAndGraph();
  EXPECT_THAT(heights("elf"), ElementsAre(0, chartHeight() / 4));
  EXPECT_FALSE(shown("elfLine1"));

  const Node& line = game->find("elfLine0");
  // A line is a box turned about its centre. Half its length along its angle leads from the centre
  // to either end, and these ends have to meet the points.
  const Vec2 half =
      Vec2{std::cos(radians(line.rotation)), std::sin(radians(line.rotation))} * sizeOf(line).x / 2;
  EXPECT_LT(distance(line.position - half, game->find("elfPoint0").position), 1);
  EXPECT_LT(distance(line.position + half, game->find("elfPoint1").position), 1);
}

TEST_F(ChartTest, PointsStayInsideWhateverThePrices) {
  start();
  // With every price at 0 there is no spread to scale by, and the points have to rest on the
  // middle line.
  draw({0, 0, 0}, {0, 0, 0});
  EXPECT_THAT(heights("human"), ElementsAre(0, 0, 0));

  const auto inside =
      testing::AllOf(testing::Gt(-chartHeight() / 2), testing::Lt(chartHeight() / 2));
  draw({1, 1000}, {1, 1});
  EXPECT_THAT(heights("human"), ElementsAre(inside, inside));
  // The mean is about 833, so the highest price is some 167 above it and the lowest some 832
  // below. A scale that looked only at the highest would push the low point out of the chart.
  draw({1, 1000}, {1000, 1000});
  EXPECT_THAT(heights("human"), ElementsAre(inside, inside));

  // A licence has no price chart, and the points drawn for the potion must be gone, not just
  // hidden.
  UI_FixedManager::Instance().On_ItemOrderSheet(kFirstLicence);
  EXPECT_THAT(game->findAll("humanPoint0"), IsEmpty());
}

}  // namespace
}  // namespace farshore
