/*
 * Buys packs through the shop and checks that what was paid for arrives exactly once. A confirmed
 * purchase is pending in purchases.json until its mail is saved in IAP.es3, and receiving the mail
 * then pays the goods into the wallet, the office or the clerks. The tests follow it through the
 * labels, the live data and the files on disk. Those that prepare or edit a save do so while no
 * game runs, so that the next launch has to cope with it.
 */
#include <set>

#include "clerks/data/clerk_data.hpp"
#include "core/alerts/alert_numbers.hpp"
#include "office/data/office_data_component.hpp"
#include "shop/shop_fixture.hpp"
#include "tables/progression/shop_tables.hpp"

namespace farshore {
namespace {

using Kind = tInAppGoodsCategory;

class Purchases : public ShopTest {
 protected:
  // What the store still waits to hear of.
  std::size_t pendingPurchases() {
    // Reads the file, not the running game, so 0 means that the purchase is settled on disk.
    return readSave("purchases.json").at("pending").as_object().size();
  }

  // Call it while the game is closed. It replaces the whole file with one purchase under the key
  // "left over"; the product id goes into the JSON as it is, so it must need no escaping.
  void leavePending(const std::string& productId) {
    profile.write("purchases.json",
                  R"({"purchasesMade":1,"pending":{"left over":")" + productId + "\"}}");
  }

  // The row is a view of the table, so its setters change the table itself although it is const.
  // Call this before start().
  static void fill(int slotRow, Kind first, Kind second, Kind third, int amount) {
    const D_InAppSlot row = D_InAppSlot::GetEntity(slotRow);
    row.f_tGoods0(first);
    row.f_tGoods1(second);
    row.f_tGoods2(third);
    row.f_tGoodsAmount0(amount);
    row.f_tGoodsAmount1(amount);
    row.f_tGoodsAmount2(amount);
  }
};

TEST_F(Purchases, APackWaitsInThePostBoxUntilItIsReceived) {
  start();
  openShop();
  const float diamonds = wallet().Goods_RedDia;
  EXPECT_EQ(game->textOf("NormalPack1/Buy"), "USD\n$4.99");

  buy("NormalPack1");
  EXPECT_TRUE(alertSays(alert::kPurchaseInPostBox));
  EXPECT_TRUE(game->isShown("TopBar/Mail/Badge"));
  // The mail is already saved, so the store has nothing left to hear of, while the diamonds do not
  // move until the letter is received.
  EXPECT_EQ(pendingPurchases(), 0);
  EXPECT_EQ(wallet().Goods_RedDia, diamonds);
  EXPECT_EQ(game->textOf("NormalPack1/Left"), "No limit");

  tap("TopBar/Mail");
  receive("MailNormalPack1");
  EXPECT_EQ(wallet().Goods_RedDia, diamonds + 2700);
  EXPECT_FALSE(game->isShown("MailNormalPack1"));
}

TEST_F(Purchases, EveryKindOfGoodsIsGrantedAndSaved) {
  constexpr int kAmount = 110;  // Also the identity of a clerk.
  // Rows 5 to 8 are the packs NormalPack0 to NormalPack3.
  fill(5, Kind::coin, Kind::dia, Kind::flower, kAmount);
  fill(6, Kind::exp, Kind::epicCommonConnectionCard, Kind::epicHumanConnectionCard, kAmount);
  fill(7, Kind::epicElfConnectionCard, Kind::epicOrcConnectionCard, Kind::noRewardAds, kAmount);
  // Character stands here twice with the same identity, and must give two clerks, not one.
  fill(8, Kind::Character, Kind::bountyScaleFour, Kind::Character, kAmount);
  start();
  const BigInt gold = wallet().Goods_GoldCoin;
  const float diamonds = wallet().Goods_RedDia;
  const int flowers = wallet().Goods_Flower;
  // A copy, since the relaunch below replaces the data it is compared with.
  const auto banks = hub().officeData->dic_AutoRewardData;
  const std::size_t clerks = hub().clerkData->dic_MyClerk.size();

  openShop();
  for (const std::string slot : {"0", "1", "2", "3"}) buy("NormalPack" + slot);
  tap("TopBar/Mail");
  for (const std::string slot : {"0", "1", "2", "3"}) receive("MailNormalPack" + slot);
  // Closing saves nothing by itself, so after this relaunch the checks see just what receiving the
  // mails had written.
  start();

  EXPECT_EQ(wallet().Goods_GoldCoin, gold + kAmount);
  EXPECT_EQ(wallet().Goods_RedDia, diamonds + kAmount);
  EXPECT_EQ(wallet().Goods_Flower, flowers + kAmount);
  using enum tGoods;
  for (const tGoods goods : {exp, epicCommonConnectionCard, epicHumanConnectionCard,
                             epicElfConnectionCard, epicOrcConnectionCard}) {
    EXPECT_EQ(hub().officeData->banked(goods), banks.at(goods).AccumulateAutoRewardIndex + kAmount)
        << enumName(goods);
  }
  EXPECT_TRUE(wallet().NoAds);
  EXPECT_TRUE(wallet().ScalseBounty);
  EXPECT_EQ(hub().clerkData->dic_MyClerk.size(), clerks + 2);
  EXPECT_EQ(shop().return_MailCount(), 0);
}

// For example, a kill after payment but before the mail is saved leaves the purchase pending, and
// the next launch books it. A kill after the mail was received leaves no mail to read. Both must
// end at + 120 flowers, neither at 0 nor at 240.
TEST_F(Purchases, AKillAtAnyStepBetweenPayingAndReceivingPaysExactlyOnce) {
  start();
  openShop();
  const int flowers = wallet().Goods_Flower;
  std::set<int> outcomes;
  afterEveryKill(
      [&] {
        buy("NormalPack4");
        tap("TopBar/Mail");
        receive("MailNormalPack4");
      },
      [&](const Files& files) {
        // Receives whatever the kill left in the post box, without going through the screens.
        while (shop().return_MailCount() > 0)
          shop().read_Mail(tMail::IAP, tInAppCategory::NormalPack, 4);
        // The file in the killed profile is the sign that the payment went through; without it
        // nothing may be granted.
        const bool wasPaidFor = files.contains("purchases.json");
        EXPECT_EQ(wallet().Goods_Flower, flowers + (wasPaidFor ? 120 : 0));
        outcomes.insert(wallet().Goods_Flower);
      });
  // Both outcomes, unpaid and paid, must have occurred, or the kills did not cover the moment of
  // payment.
  EXPECT_EQ(outcomes.size(), 2);
}

TEST_F(Purchases, OneIsNotCompletedUntilItsMailIsOnDisk) {
  start();
  openShop();
  // buy() would not do here: its last tap waits for the store's answer. The button is pressed
  // directly so that the disk is full before that answer arrives.
  tap("NormalPack0/Buy");
  game->find("StoreSheet/Confirm").get<Button>().onTap();
  diskIsFull = true;
  game->wait(0.1F);
  // The mail exists in memory but could not be saved, so the store must keep its receipt.
  EXPECT_EQ(shop().return_MailCount(), 1);
  EXPECT_TRUE(host().services.store().findProduct("NormalPack0")->hasReceipt);

  diskIsFull = false;
  saveProgress();
  EXPECT_EQ(pendingPurchases(), 0);
  // The failed writes were logged as errors, which LogWatch would otherwise turn into test
  // failures.
  log.takeErrors();
}

TEST_F(Purchases, OneLeftOverIsBookedInTheTitleAndAnnouncedInTheMainScene) {
  start();
  close();
  leavePending("StarterPack0");
  start();
  EXPECT_EQ(shop().return_MailCount(), 1);
  // Booking a leftover purchase also uses up the pack's limit, just as a purchase in the shop
  // does.
  EXPECT_FALSE(shop().purchaseCount(tInAppCategory::StarterPack, 0).isPurchase);
  EXPECT_TRUE(game->isShown("TopBar/Mail/Badge"));
  EXPECT_EQ(pendingPurchases(), 0);
}

TEST_F(Purchases, AProductThatMatchesNoPackStaysPending) {
  leavePending("NormalPack99");
  start();
  EXPECT_EQ(shop().return_MailCount(), 0);
  EXPECT_EQ(pendingPurchases(), 1);
  // The errors are not taken here, so the message has to be logged below the error level for the
  // test to pass.
  EXPECT_TRUE(log.hasLogged("NormalPack99"));
}

TEST_F(Purchases, CancelledAndDeclinedOnesBookNothing) {
  start();
  openShop();
  // Three ways to end without a purchase: the Cancel button, going back, and a store that declines
  // after Confirm.
  tap("SpecialPack0/Buy");
  tap("StoreSheet/Cancel");
  tap("SpecialPack0/Buy");
  game->back();
  failures().purchase = true;
  buy("SpecialPack0");
  EXPECT_EQ(shop().return_MailCount(), 0);
  EXPECT_EQ(game->textOf("SpecialPack0/Left"), "1 left");

  failures().purchase = false;
  // None of the failed attempts may block the pack or use up its one sale.
  buy("SpecialPack0");
  EXPECT_EQ(shop().return_MailCount(), 1);
}

TEST_F(Purchases, ALimitedPackSellsOutForGood) {
  start();
  openShop();
  buy("StarterPack0");
  EXPECT_EQ(game->textOf("StarterPack0/Left"), "0 left");
  EXPECT_FALSE(game->find("StarterPack0/Buy").get<Button>().isEnabled());

  // Unlike the daily gift, the pack is not restocked by later days. SpecialPack0 has a count of
  // its own and stays on sale.
  start(std::chrono::days(2));
  openShop();
  EXPECT_FALSE(game->find("StarterPack0/Buy").get<Button>().isEnabled());
  EXPECT_TRUE(game->find("SpecialPack0/Buy").get<Button>().isEnabled());
}

TEST_F(Purchases, WithoutAStoreOnlyTheGiftIsOnOffer) {
  for (const auto failure : {&ServiceFailures::storeStart, &ServiceFailures::storeNeverAnswers}) {
    setup.game.settings.services.fail = {};
    setup.game.settings.services.fail.*failure = true;
    start();
    openShop();
    EXPECT_EQ(game->textOf("NormalPack0/Buy"), "Unavailable");
    EXPECT_FALSE(game->find("NormalPack0/Buy").get<Button>().isEnabled());
    EXPECT_TRUE(game->find("OnedayPack0/Buy").get<Button>().isEnabled());
  }
}

TEST_F(Purchases, SavedCountsAreFittedToTheCatalogue) {
  start();
  close();
  editSave("IAP.es3", [](auto& save) {
    // buyCount holds the sales left. The list for SpecialPack is too short, so its second pack
    // starts fresh; the one for StarterPack is too long.
    save["buyCount"] = parseJson(R"({"SpecialPack":[0],"StarterPack":[1,0,0],"WeekPack":[4]})");
    // Of these counts 2 + 0 + 1 = 3 mails remain: the surplus 5 and the WeekPack entry do not
    // count, and -3 is raised to 0.
    save["MailCount"] = parseJson(R"({"StarterPack":[2,5],"NormalPack":[-3,1],"WeekPack":[4]})");
  });
  start();
  EXPECT_FALSE(shop().purchaseCount(tInAppCategory::SpecialPack, 0).isPurchase);
  EXPECT_TRUE(shop().purchaseCount(tInAppCategory::SpecialPack, 1).isPurchase);
  EXPECT_TRUE(shop().purchaseCount(tInAppCategory::StarterPack, 0).isPurchase);
  EXPECT_EQ(shop().return_MailCount(), 3);
}

TEST_F(Purchases, AnotherPlayersShopFileIsKeptAsideAndStartedAfresh) {
  start();
  openShop();
  // Leaves a mail in the file, which would show up below if the stranger's save were loaded.
  buy("NormalPack0");
  close();
  editSave("IAP.es3", [](auto& save) { save["LoadKey"] = "Stranger.1.0.0"; });

  start();
  EXPECT_EQ(shop().return_MailCount(), 0);
  EXPECT_EQ(readSave("IAP.es3").at("LoadKey"), "Tester.1.0.0");
  // The old text must survive under some other file name.
  EXPECT_THAT(profile.snapshot(), testing::Contains(testing::Pair(testing::Not("IAP.es3"),
                                                                  testing::HasSubstr("Stranger"))));
}

}  // namespace
}  // namespace farshore
