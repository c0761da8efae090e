/*
 * Follows the office through absences, spending, research and damaged saves. Passing a duration to
 * start() relaunches the game after that much time away, and the idle rewards are worked out from
 * it. What is collected or bought is checked in the data and on the page, and often once more
 * after another launch, to prove that it was saved. The tests of old or broken saves change the
 * office file while the game is closed.
 */
#include "economy/data/storage_data.hpp"
#include "office/office_fixture.hpp"
#include "office/quests/quest_ids.hpp"
#include "office/report/licence_shelf.hpp"
#include "platform/host.hpp"
#include "platform/storage/save_store.hpp"
#include "tables/progression/office_tables.hpp"

namespace farshore {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// Half a diamond and 20 experience a minute and half a card an hour, for up to two hours.
class IdleRewards : public OfficeTest {
 protected:
  // The first launch sets the moment the absence is counted from. The balance is noted after the
  // second, so only what is collected counts as gained. A negative time sets the clock back.
  void comeBackAfter(std::chrono::seconds away) {
    start();
    start(away);
    diamondsBefore = wallet().Goods_RedDia;
    openOffice("ReportTab");
  }

  float diamondsGained() const { return wallet().Goods_RedDia - diamondsBefore; }

  float diamondsBefore = 0;
};

TEST_F(IdleRewards, GatherByWholeUnitsWhileTheGameIsClosed) {
  // 59 minutes at half a diamond make 29.5, while a card needs the whole hour.
  comeBackAfter(59min);
  game->tap("IdleTimer/Open");
  EXPECT_EQ(game->textOf("IdleRewards/dia"), "29.5");
  EXPECT_FALSE(game->isShown("IdleRewards/epicElfConnectionCard"));

  // Two more minutes join the 59 still waiting: 61 minutes give 30.5 diamonds, 61 * 20 = 1220
  // experience and, for one full hour, half a card.
  start(2min);
  openOffice("ReportTab");
  game->tap("IdleTimer/Open");
  game->tap("IdleRewards/Collect");
  EXPECT_EQ(diamondsGained(), 30.5);
  // Diamonds go straight to the wallet, unlike experience and cards, which are banked.
  EXPECT_EQ(office().banked(tGoods::dia), 0);
  EXPECT_EQ(game->textOf("IdleTimer/Clock"), "00:00:00");

  start();
  EXPECT_EQ(diamondsGained(), 30.5);
  EXPECT_EQ(office().banked(tGoods::exp), 1220);
  EXPECT_EQ(office().banked(tGoods::epicElfConnectionCard), 0.5);
  EXPECT_EQ(office().retrun_AutoReward_tGoodsAccumulateIndex(tGoods::exp).acuumulateIndex, 0);
}

TEST_F(IdleRewards, StopAtTheCapWhichShowsItsTotalHours) {
  // The cap is in minutes. 26 hours is chosen to pass a day, where a clock that wraps would read
  // 02:00:00.
  D_ResearchEntryBase::GetEntity("Night Watch")->f_fStartIndex(26 * 60);
  comeBackAfter(25h + 59min);
  EXPECT_EQ(game->textOf("IdleTimer/Cap"), " / 26:00:00");
  EXPECT_THAT(game->textOf("IdleTimer/Clock"), testing::StartsWith("25:59:"));
  EXPECT_FALSE(office().retrun_AutoReward_tGoodsAccumulateIndex(tGoods::exp).isIndexFull);

  // Carries the clock over the last minute and beyond, and the rewards must stop at 26 * 60 * 20 =
  // 31,200 experience.
  game->wait(130);
  EXPECT_EQ(game->textOf("IdleTimer/Clock"), "26:00:00");
  const auto waiting = office().retrun_AutoReward_tGoodsAccumulateIndex(tGoods::exp);
  EXPECT_TRUE(waiting.isIndexFull);
  EXPECT_EQ(waiting.acuumulateIndex, 26 * 60 * 20);

  // Collecting starts the count again from zero, so 2.5 seconds later the clock reads 2.
  office().receive_AutoReward();
  game->wait(2.5F);
  EXPECT_EQ(game->textOf("IdleTimer/Clock"), "00:00:02");
}

TEST_F(IdleRewards, AClockSetBackLeavesNothingToCollectAndTakesNothingAway) {
  comeBackAfter(-5h);
  EXPECT_EQ(game->textOf("IdleTimer/Clock"), "00:00:00");
  game->tap("IdleTimer/Open");
  for (const char* button : {"IdleRewards/CollectWithAd", "IdleRewards/Collect"}) {
    game->tap(button);
    EXPECT_THAT(game->textOf("Alert"), HasSubstr("Nothing to collect"));
    // Lets the first alert go, so that the second button has to raise its own.
    game->wait(3);
  }

  // Called without the button, which had refused: the doubled reward must come to nothing as well.
  office().receive_AutoReward_AdShow();
  EXPECT_EQ(diamondsGained(), 0);
  EXPECT_EQ(office().banked(tGoods::exp), 0);
}

TEST_F(IdleRewards, AWatchedAdDoublesThemAndOneClosedEarlyLeavesThemWaiting) {
  // Three hours are cut to the cap of two: 120 minutes give 60 diamonds and 2400 experience, which
  // the advert doubles to 120 and 4800.
  comeBackAfter(3h);
  const auto watchAd = [&](float seconds) {
    game->tap("IdleTimer/Open");
    game->tap("IdleRewards/CollectWithAd");
    game->wait(seconds);
    game->tap("Ad/Close");
    game->wait(1);
  };
  // Closed after one second the advert pays nothing, and the rewards must still be there for the
  // second try.
  watchAd(1);
  EXPECT_EQ(diamondsGained(), 0);
  watchAd(6);
  EXPECT_EQ(diamondsGained(), 120);
  EXPECT_EQ(office().banked(tGoods::exp), 4800);
}

TEST_F(IdleRewards, AnOwnerOfNoAdsCollectsDoubleWithoutOne) {
  comeBackAfter(3h);
  // Set before the rewards open, so that they show a single button which already doubles.
  wallet().NoAds = true;
  game->tap("IdleTimer/Open");
  EXPECT_FALSE(game->isShown("IdleRewards/CollectWithAd"));
  EXPECT_EQ(game->textOf("IdleRewards/Collect"), "x2 Collect");
  game->tap("IdleRewards/Collect");
  EXPECT_EQ(diamondsGained(), 120);
}

TEST_F(OfficeTest, GrantsReachTheirOwnBankWhichCanBeSpentToNothingButNoFurther) {
  start();
  office().add_EpicCardIndex(tInAppGoodsCategory::epicElfConnectionCard, 49);
  office().add_EpicCardIndex(tInAppGoodsCategory::exp, 7);
  office().add_LostAricle(tGoods::epicElfConnectionCard, 1);
  office().add_LostAricle(tGoods::flower, 1);
  // Neither the experience granted above nor the flower may end up in the bank of experience.
  EXPECT_EQ(office().banked(tGoods::exp), 0);

  // 49 + 1 makes 50 cards. Asking for 51 must be refused without taking any, or the next call for
  // exactly 50 would fail.
  EXPECT_FALSE(office().abs_autoRewardAcuumulate(tGoods::epicElfConnectionCard, 51));
  EXPECT_THAT(game->textOf("Alert"), HasSubstr("Not enough referrals"));
  EXPECT_TRUE(office().abs_autoRewardAcuumulate(tGoods::epicElfConnectionCard, 50));
  EXPECT_EQ(office().banked(tGoods::epicElfConnectionCard), 0);
}

TEST_F(OfficeTest, ResearchCostsExperienceAndRaisesStorageAtOnceAndForGood) {
  start();
  // The first upgrade costs 55 and leaves 60, half a point short of the 60.5 asked for the second.
  office().add_Exp(115);
  openOffice("ResearchTab");
  EXPECT_EQ(game->textOf("Research3/Upgrade"), "+ 1 55");
  game->tap("Research0/Upgrade");
  EXPECT_EQ(hub().storageData->Goods_StorageCount.max_ItemAmount, 1200);
  EXPECT_EQ(game->textOf("Research/Experience"), "60");

  game->tap("Research0/Upgrade");
  EXPECT_THAT(game->textOf("Alert"), HasSubstr("Not enough EXP"));

  start();
  openOffice("ResearchTab");
  EXPECT_EQ(hub().storageData->Goods_StorageCount.max_ItemAmount, 1200);
  EXPECT_EQ(game->textOf("Research0"), "Taller Shelves Lv.2 Storage holds 1200 goods. + 600 60.5");

  // Leaving the office and coming back returns to the quests, whatever tab was open.
  goTo(screen::kShop);
  goTo(screen::kOffice);
  EXPECT_TRUE(game->isShown("Office/Quests"));
  EXPECT_FALSE(game->isShown("Office/Research"));
}

TEST_F(IdleRewards, ResearchRaisesClerkPlacesAndTheYieldOfTheHoursAway) {
  start();
  // Exactly enough for two upgrades at 55.
  office().add_Exp(110);
  openOffice("ResearchTab");
  game->tap("Research8/Upgrade");
  game->tap("Research1/Upgrade");
  goTo(screen::kClerks);
  game->skipIntroductions();
  EXPECT_THAT(game->textOf("ClerkCount"), testing::EndsWith(" / 18"));

  start(1h);
  openOffice("ReportTab");
  // Research raised the yield from 0.5 to 0.625 a minute, so an hour away gives 60 * 0.625 = 37.5.
  EXPECT_EQ(game->textOf("IdleTimer/dia"), "0.625 /m");
  game->tap("IdleTimer/Open");
  EXPECT_EQ(game->textOf("IdleRewards/dia"), "37.5");
}

TEST_F(OfficeTest, AResearchPriceShowsOneDecimalAtMost) {
  start();
  office().dic_Class_ResearchEntryData.at(tGoods::storage).upgradeExp = 156.9215F;
  openOffice("ResearchTab");
  EXPECT_THAT(game->textOf("Research0/Upgrade"), testing::EndsWith(" 156.9"));
}

TEST_F(OfficeTest, APlayerWithNoLicenceHasAPictureOfThatAndNotTheMythLicence) {
  start();
  // The picture goes by the stored level less one, which is also the number the report shows.
  EXPECT_TRUE(licencePicture(wallet().tradeLicenseLv - 1));
}

TEST_F(OfficeTest, TheReportKeepsTheDayOnWhichTheRecordWasLastBeaten) {
  start();
  // Worth is the gold and what the goods in storage cost: 2,000,000 and 100 potions at 1,000.
  storage().dic_StorageItemDatas.clear();
  storage().write_StorageData(10101, 1'000, 100);
  wallet().Goods_GoldCoin = 2'000'000;
  // The date and the gold have to be set before the check, which compares the worth of that moment
  // with the record and returns the record.
  const auto endDay = [](std::uint64_t day, int goldGained) {
    wallet().MorvastelDate = day;
    wallet().Goods_GoldCoin += goldGained;
    return office().check_BestRecords();
  };
  // The worth goes from 2,100,000 to 3,100,000 on day 389. Day 390 only equals that and day 391
  // falls to 2,600,000, so neither may move the record or its day.
  endDay(1, 0);
  const BigInt record = endDay(389, 1'000'000);
  endDay(390, 0);
  endDay(391, -500'000);
  EXPECT_EQ(record, 3'100'000);
  EXPECT_EQ(office().dic_LongQuest.at(quest::kBestRecord).AccumulateQuestIndex, 3'100'000);
  // A stored level of 3 reads Lv.2 and shows two licences held.
  wallet().set_LicenseLv(3);
  saveProgress();

  start();
  openOffice("ReportTab");
  EXPECT_EQ(game->textOf("Report/Best"), "3.1b");
  // Day 389 is 360 + 29, and days count from 1 while years and months count from 0.
  EXPECT_EQ(game->textOf("Report/BestDay"), "1.0.30");
  EXPECT_EQ(game->textOf("Report/NetWorth"), "2.6b");
  EXPECT_EQ(game->textOf("Report/Licence"), "Lv.2");
  EXPECT_EQ(game->findAll("Licences/Held").size(), 2);
}

TEST_F(OfficeTest, ASaveFromBeforeTheDistrictQuestsCountsTheOpenDistricts) {
  start();
  close();
  // Without its entry the quest has to be filled from the districts that are open, which is none
  // for the elves and one for the orcs.
  editSave(kOfficeFile, [](auto& save) { save.at("LongQues").as_object().erase("214"); });
  start();
  EXPECT_EQ(office().dic_LongQuest.at(quest::kElfDistricts).AccumulateQuestIndex, 0);
  EXPECT_EQ(office().dic_LongQuest.at(quest::kOrcDistricts).AccumulateQuestIndex, 1);
}

TEST_F(OfficeTest, AnInconsistentSaveGivesWayToTheEarlierOne) {
  // Each entry spoils one place of an otherwise sound file: text that is no number, a level far
  // out of range, goods that have no research, negative amounts, and an empty string for a number.
  const std::vector<std::pair<const char*, Json>> damages{
      {"/BestRecords", "12a"},
      {"/Research/storage", 2'000'000'000},
      {"/Research", parseJson(R"({"flower": 1})")},
      {"/AutoReward/exp/f_AccumulateIndex", -1},
      {"/LongQues/211/questLv", -3},
      {"/LongQues/207/AccumulateQuestIndex", ""}};
  start();
  for (const auto& [path, value] : damages) {
    // Saves twice, so that an earlier save is left once the latest is damaged.
    for (int saves = 0; saves < 2; ++saves) {
      office().add_Exp(1);
      saveProgress();
    }
    close();
    Json save = readSave(kOfficeFile);
    // at_pointer throws when the path leads nowhere, so a mistyped path fails the test instead of
    // damaging nothing.
    save.at_pointer(path) = value;
    profile.write(kOfficeFile, printJson(save));

    launch();
    game->passTitle();
    EXPECT_THAT(host().saves.fallBackReason(), testing::Optional(HasSubstr(kOfficeFile))) << path;
  }
}

}  // namespace
}  // namespace farshore
