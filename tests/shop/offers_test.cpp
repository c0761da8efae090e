// The daily gift, the sale periods and the rewarded ads.

#include "core/alerts/alert_numbers.hpp"
#include "core/data/game_clock.hpp"
#include "core/data/tuning.hpp"
#include "economy/data/storage_data.hpp"
#include "office/data/office_data_component.hpp"
#include "shop/ads/ads_manager.hpp"
#include "shop/screen/shop_section.hpp"
#include "shop/shop_fixture.hpp"
#include "support/game_state.hpp"
#include "tables/progression/shop_tables.hpp"

namespace farshore {
namespace {

using namespace std::chrono_literals;

using DailyGift = ShopTest;
using SalePeriods = ShopTest;
using RewardedAdvert = ShopTest;

// One plain claim. An ad triples it, so one plain claim and two with ads come to 30 + 90 + 90 =
// 210, the 7 x kGiftDiamonds checked below.
constexpr float kGiftDiamonds = 30;

TEST_F(DailyGift, IsPlainOnceThenTripledByAdsAndRestocksAtTheLaunchAfterMidnight) {
  start();
  openShop();
  const float diamonds = wallet().Goods_RedDia;
  tap("OnedayPack0/Buy");
  EXPECT_EQ(wallet().Goods_RedDia, diamonds + kGiftDiamonds);

  // Two of the three claims remain after the plain one, and both cost an ad. The label shows the
  // amounts as tripled before the ad is watched.
  for (const char* left : {"2 left", "1 left"}) {
    EXPECT_EQ(game->textOf("OnedayPack0"),
              std::string("Today's Gift X 3 ") + left + " 30X3 100X3 1X3 Watch ad");
    tap("OnedayPack0/WatchAd");
    watchAdToItsEnd();
  }
  EXPECT_FALSE(game->isShown("OnedayPack0/WatchAd"));
  EXPECT_FALSE(game->find("OnedayPack0/Buy").get<Button>().isEnabled());

  // A relaunch 14 hours later does not restock the gift: isPurchase, true while a pack can still
  // be bought, stays false. The diamonds are now read back from the save.
  start(14h);
  EXPECT_EQ(wallet().Goods_RedDia, diamonds + 7 * kGiftDiamonds);
  EXPECT_FALSE(shop().purchaseCount(tInAppCategory::OnedayPack, 0).isPurchase);

  // The game is closed before the date is set, because close() copies the game's clock into
  // setup.now and start() would otherwise overwrite the new date.
  close();
  setup.now = DateTime(2027, 2, 1);
  start();
  openShop();
  EXPECT_EQ(game->textOf("OnedayPack0"), "Today's Gift 3 left 30 100 1 FREE");
  EXPECT_EQ(shop().dic_InAppCategoryEndTime.at(tInAppCategory::OnedayPack), DateTime(2027, 2, 2));
}

// The same 7 x 30 diamonds as with ads, but from three taps on Buy and with no ad in between.
TEST_F(DailyGift, IsTripledWithoutAnAdForOwnersOfTheBounty) {
  start();
  wallet().update_ScaleBounty(true);
  openShop();
  const float diamonds = wallet().Goods_RedDia;
  for (int claim = 0; claim < 3; ++claim) tap("OnedayPack0/Buy");
  EXPECT_EQ(wallet().Goods_RedDia, diamonds + 7 * kGiftDiamonds);
  EXPECT_FALSE(game->find("OnedayPack0/Buy").get<Button>().isEnabled());
}

TEST_F(DailyGift, NeverHoldsGoldOrATribesCards) {
  // Puts two kinds that a gift may not hold into the first two places of the gift's row, and
  // leaves the third as it is.
  D_InAppSlot::GetEntity(0).f_tGoods0(tInAppGoodsCategory::coin);
  D_InAppSlot::GetEntity(0).f_tGoods1(tInAppGoodsCategory::epicOrcConnectionCard);
  start();
  const BigInt gold = wallet().Goods_GoldCoin;
  const int flowers = wallet().Goods_Flower;
  // The last argument asks for the tripled gift. The two barred goods are dropped without stopping
  // the third, which still pays 1 x 3 = 3 flowers.
  shop().give_OndayGift(tInAppCategory::OnedayPack, 0, true);
  EXPECT_EQ(wallet().Goods_GoldCoin, gold);
  EXPECT_EQ(hub().officeData->banked(tGoods::epicOrcConnectionCard), 0);
  EXPECT_EQ(wallet().Goods_Flower, flowers + 3);
}

// 51 hours are 2 days and 3 hours, and 5.9 seconds are cut to 05, not rounded. With `true` the day
// count is shown even when it is 0. Time that has run out reads as zero.
TEST(Countdown, ShowsWholeSecondsAndNeverNegativeTime) {
  EXPECT_EQ(countdownText(51h + 4min + 5.9s, true), "2day  03:04:05");
  EXPECT_EQ(countdownText(5h, true), "0day  05:00:00");
  EXPECT_EQ(countdownText(5h, false), "05:00:00");
  EXPECT_EQ(countdownText(-90s, false), "00:00:00");
  EXPECT_EQ(countdownText(-30h, true), "0day  00:00:00");
}

TEST_F(SalePeriods, TheStarterPackCountsDownAndIsGoneAtTheLaunchAfterItsEnd) {
  start();
  close();
  // Twenty seconds before the sale ends at midnight. Reaching the shop uses up a little of that,
  // so the check below accepts 10 to 19 seconds left.
  setup.now = DateTime(2027, 2, 6, 23, 59, 40);
  start();
  openShop();
  EXPECT_THAT(game->textOf("StarterPack/Time"), testing::StartsWith("00:00:1"));
  tap("BottomBar/Tab2");
  openShop();
  // Outlasts the 20 seconds. The open shop keeps showing the pack with its countdown stopped at
  // zero; it takes the relaunch below, which carries the clock past midnight, to remove it.
  game->wait(25);
  EXPECT_EQ(game->textOf("StarterPack/Time"), "00:00:00");

  start();
  openShop();
  EXPECT_FALSE(game->isShown("StarterPack"));
}

TEST_F(RewardedAdvert, HoldsTheDayAndThenStartsTheSpeedUp) {
  start();
  tap("DayControls/SpeedUp");
  // Twice timer_day_Standard passes with the ad still open, so a day that was not held would have
  // moved the date on.
  game->wait(2 * Singletone::timer_day_Standard);
  EXPECT_EQ(wallet().MorvastelDate, 0);
  EXPECT_EQ(hub().timeData->timerWorldSpeed, 1);

  tap("Ad/Collect");
  EXPECT_EQ(hub().timeData->timerWorldSpeed, 2);
  EXPECT_TRUE(dayRuns());
}

TEST_F(RewardedAdvert, BuysASpeedUpThatEndsWithTheOneLightAlert) {
  // Cuts the speed-up to 3 cho, which the wait of 4 seconds below outlasts. The overlay has to be
  // in place before start().
  tables.overlay("timerList",
                 "name\tiTime\ttTimerCategory\ttCalculTime\n"
                 "string\tint\ttTimerCategory\ttCalculTime\n"
                 "short\t3\tWorldSpeedTimer\tcho\n");
  start();
  tap("DayControls/SpeedUp");
  watchAdToItsEnd();
  game->wait(4);
  EXPECT_EQ(hub().timeData->timerWorldSpeed, 1);
  ASSERT_TRUE(alertSays(alert::kSpeedUpOver));
  EXPECT_EQ(game->find("Alert/Message").get<Label>().style().color, Color::black());
}

TEST_F(RewardedAdvert, IsNotNeededForTheSpeedUpOnceNoAdsHasBeenReceived) {
  start();
  openShop();
  // Buying just puts the pack into the post box; its effect comes with receive().
  buy("SpecialPack0");
  tap("BottomBar/Tab2");
  tap("TopBar/Mail");
  receive("MailSpecialPack0");
  tap("PostBox/Close");
  // Nothing here taps SpeedUp: receiving the pack is enough, and the speed is 2 again after a
  // relaunch.
  EXPECT_EQ(hub().timeData->timerWorldSpeed, 2);

  start();
  EXPECT_EQ(hub().timeData->timerWorldSpeed, 2);
}

TEST_F(RewardedAdvert, ExtendsAnEntryAndLeavesAPausedDayPaused) {
  start();
  auto& entries = hub().storageData->dic_StorageItemDatas;
  const auto& [storageId, entry] = *entries.begin();
  const int daysLeft = entry.expirationDate;
  tap("TopBar/Storage");
  game->skipIntroductions();
  // The first round extends the entry by 7 days. The second names id 999, and the same entry must
  // stay at + 7 instead of reaching + 14.
  for (const int id : {storageId, 999}) {
    AdsManager::Instance().Show_autoRewardAds(adRewardCategory::ExtendedExpiration,
                                              tInAppCategory::None, id);
    watchAdToItsEnd();
    EXPECT_EQ(entry.expirationDate, daysLeft + 7);
  }
  EXPECT_FALSE(dayRuns());
}

TEST_F(RewardedAdvert, DoublesTheIdleRewards) {
  start();
  // The first launch leaves a profile to return to; the three days away then fill the idle
  // rewards.
  start(std::chrono::days(3));
  OfficeDataComponent& office = *hub().officeData;
  const float waiting = office.retrun_AutoReward_tGoodsAccumulateIndex(tGoods::exp).acuumulateIndex;
  // With nothing waiting, the doubled amount would be 0 and the last check would prove nothing.
  ASSERT_GT(waiting, 0);
  const float banked = office.banked(tGoods::exp);
  AdsManager::Instance().Show_autoRewardAds(adRewardCategory::autoReward);
  watchAdToItsEnd();
  EXPECT_FLOAT_EQ(office.banked(tGoods::exp), banked + 2 * waiting);
}

TEST_F(RewardedAdvert, ClosedEarlyOrNotLoadedEarnsNothingAndTheNextOneWorks) {
  start();
  // Set after start(), so the ad already loaded can still be shown, and it is the load of the next
  // one that fails.
  failures().adLoad = true;
  tap("DayControls/SpeedUp");
  game->wait(4);
  tap("Ad/Close");
  EXPECT_TRUE(dayRuns());

  // Loading works again, but no ad is at hand yet, so the next tap gets the alert. By the tap
  // after that one has been loaded.
  failures().adLoad = false;
  tap("DayControls/SpeedUp");
  EXPECT_TRUE(alertSays(alert::kAdNotReady));
  EXPECT_EQ(hub().timeData->timerWorldSpeed, 1);

  tap("DayControls/SpeedUp");
  watchAdToItsEnd();
  EXPECT_EQ(hub().timeData->timerWorldSpeed, 2);
}

TEST_F(RewardedAdvert, ThatCannotBeShownLeavesTheDayRunning) {
  for (const auto failure : {&ServiceFailures::adsNeverStart, &ServiceFailures::adShow}) {
    // Clears the failure of the round before, so that the rounds do not mix. The settings are
    // changed before start() so that the services launch with them.
    setup.game.settings.services.fail = {};
    setup.game.settings.services.fail.*failure = true;
    start();
    tap("DayControls/SpeedUp");
    EXPECT_FALSE(game->isShown("Ad"));
    // The alert is expected just when the ads never start; a failed show passes without it. The
    // day must run on in both cases.
    EXPECT_EQ(alertSays(alert::kAdFailed), failure == &ServiceFailures::adsNeverStart);
    EXPECT_TRUE(dayRuns());
  }
}

}  // namespace
}  // namespace farshore
