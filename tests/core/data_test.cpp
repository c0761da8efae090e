/*
 * Checks the data that the rest of the game stands on: the wallet and its save file, the game's
 * clock, stored preferences, the sprite registry and the order of start-up. A test arranges
 * tables, settings or a save file first and then calls launch(), which stops short of play, or
 * start(), which goes on into it. Progress reaches the file through saveProgress(), and a test
 * that edits the file closes the game beforehand. Bad tables are expected to stop the launch with
 * a message naming the culprit, while a bad save falls back to an earlier or a fresh one.
 */
#include <limits>

#include "core/data/game_clock.hpp"
#include "core/data/player_prefs.hpp"
#include "core/data/table_rules.hpp"
#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "core/sprites/sprite_registry.hpp"
#include "support/comma_locale.hpp"
#include "support/game_fixture.hpp"
#include "support/game_state.hpp"
#include "tables/all_tables.hpp"

namespace farshore {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

constexpr const char* kWalletFile = StartingVariableDataComponent::FileName_UserSaveData;

timeDataComponent& gameClock() { return *hub().timeData; }
playerPrefsManager& preferences() { return playerPrefsManager::Instance(); }

using Wallet = GameTest;

TEST_F(Wallet, ComesBackAsItWasSavedAtTheNextLaunch) {
  start();
  // Far beyond 64 bits, and the final 1 would be lost in any floating-point step on the way to the
  // file and back. The counter shows 10m because 10^40 is 10 followed by thirteen groups of three
  // zeros, and m is the thirteenth letter.
  const BigInt fortune = pow(BigInt(10), 40) + 1;
  wallet().Goods_GoldCoin = fortune;
  wallet().Goods_RedDia = 12.5F;
  wallet().Goods_Flower = 7;
  wallet().set_LicenseLv(3);
  wallet().add_MorvastelDate();
  wallet().update_ScaleBounty(true);
  ASSERT_TRUE(saveProgress());
  // Changed after the save, so it must not come back: the counter below shows 7.
  wallet().Goods_Flower = 99;

  launch();
  EXPECT_FALSE(game->isShown("LanguagePage"));
  game->start();
  EXPECT_EQ(wallet().Goods_GoldCoin, fortune);
  EXPECT_EQ(wallet().tradeLicenseLv, 3);
  EXPECT_EQ(wallet().MorvastelDate, 1U);
  EXPECT_TRUE(wallet().ScalseBounty);
  EXPECT_FALSE(wallet().NoAds);
  EXPECT_EQ(game->textOf("Counters/Gold"), "10m");
  EXPECT_EQ(game->textOf("Counters/Diamonds"), "12.5");
  EXPECT_EQ(game->textOf("Counters/Flowers"), "7");
}

TEST_F(Wallet, AShortPaymentChangesNothingAndOnlyGoldRaisesAnAlert) {
  start();
  wallet().Goods_GoldCoin = 100;
  wallet().Goods_RedDia = 2.5F;
  wallet().Goods_Flower = 2;

  // Fails against 2.5 diamonds and must leave them whole; the later payment of 2 then leaves 0.5.
  // Both silent refusals come before the gold one, because after that an alert is on screen.
  EXPECT_FALSE(wallet().abs_Dia_UpdateFixedUi_Top(3));
  EXPECT_FALSE(wallet().abs_Flower_UpdateFixedUi_Top(3));
  EXPECT_FALSE(game->isShown("Alert"));
  EXPECT_FALSE(wallet().abs_GoldCoin_CheckPossible(101));
  EXPECT_EQ(game->textOf("Alert"), "Not enough gold.");

  EXPECT_TRUE(wallet().abs_Dia_UpdateFixedUi_Top(2));
  EXPECT_TRUE(wallet().abs_Flower_UpdateFixedUi_Top(2));
  // Despite its name this call also takes the gold: the counter reads zero afterwards.
  EXPECT_TRUE(wallet().abs_GoldCoin_CheckPossible(100));
  EXPECT_EQ(game->textOf("Counters/Gold"), "0a");
  EXPECT_EQ(game->textOf("Counters/Diamonds"), "0.5");
  EXPECT_EQ(game->textOf("Counters/Flowers"), "0");

  // Taking gold from an empty purse must stop at zero and not go negative.
  wallet().abs_GoldCoin_UpdateFixedUi_Top(5, 2);
  EXPECT_EQ(wallet().Goods_GoldCoin, 0);
}

TEST_F(Wallet, TheLastThiefRewardServesEveryLevelBeyondAndTheBountyQuadruplesIt) {
  // Replaces the table before start() with two rows under a line of column names and a line of
  // types. The rewards carry thousands separators, which the reader has to accept.
  tables.overlay("thiefReward", "name\treward\nstring\tstring\nfirst\t1,000\nlast\t5,000\n");
  start();
  wallet().Goods_GoldCoin = 0;
  wallet().add_ThiefReward_GoldCoin();
  EXPECT_EQ(wallet().Goods_GoldCoin, 1'000);

  wallet().set_LicenseLv(9);
  wallet().update_ScaleBounty(true);
  wallet().add_ThiefReward_GoldCoin();
  // Level 9 lies beyond the two rows, so the last one serves: 5,000 times 4 for the bounty, on top
  // of the 1,000 already held.
  EXPECT_EQ(wallet().Goods_GoldCoin, 21'000);
  // A reward is not income from sales, so the day's takings stay at zero.
  EXPECT_EQ(wallet().Goods_TodayBuyMoney, 0);
}

TEST_F(Wallet, EachDaysIncomeIsComparedWithTheDayBefore) {
  start();
  const std::vector<std::pair<int, std::string>> days{
      {200, "- %"}, {200, "+0 %"}, {150, "-25 %"}, {0, "-100 %"}, {9, "- %"}};
  for (const auto& [income, comparison] : days) {
    // Income is added and never reset here, so the comparison itself must close the day. If it did
    // not, the second 200 would make 400 and read as a rise of 100 percent. The third day gives
    // (150 - 200) / 200, or -25 percent, and the last has a day of zero before it, which allows no
    // percentage.
    wallet().Goods_TodayBuyMoney += income;
    EXPECT_EQ(wallet().return_TodayYesterDayBuyMoneyComparedPercent(), comparison);
  }
}

TEST_F(Wallet, AnotherPlayersFileIsKeptAsideAndPlayIsSavedAfresh) {
  start();
  int setsAside = 0;
  // A key of another player and a file without any key are treated alike. The second pass edits
  // the fresh save left by the first, and the numbered folders keep both foreign files.
  for (const bool hasKey : {true, false}) {
    close();
    editSave(kWalletFile, [&](auto& values) {
      values["LoadKey"] = "Stranger.1.0.0";
      values["Flower"] = 777;
      if (!hasKey) values.erase("LoadKey");
    });
    // Read after the edit, so that the copy set aside can be compared with it byte for byte.
    const std::string foreign = profile.read(kWalletFile);

    start();
    EXPECT_EQ(wallet().Goods_Flower, D_StartingVariableIndex::GetEntity(0).f_iFlower());
    EXPECT_EQ(wallet().NickName, "Tester");
    EXPECT_EQ(profile.read(fmt::format("set-aside-{}/{}", ++setsAside, kWalletFile)), foreign);

    wallet().Goods_Flower = 41;
    ASSERT_TRUE(saveProgress());
    start();
    EXPECT_EQ(wallet().Goods_Flower, 41);
  }
}

TEST_F(Wallet, AnImpossibleValueInTheFileBringsBackTheEarlierSave) {
  const std::vector<std::pair<const char*, Json>> damages{
      {"GoldCoin", "-5"}, {"GoldCoin", "12x"}, {"RedDia", -1}, {"LicenseLv", 0}};
  start();
  for (const auto& damage : damages) {
    // Two saves in a row leave 10 in the earlier one and 20 in the current one. Only the current
    // file is damaged, so finding 10 shows that the earlier save was used and not the starting
    // values.
    for (const int flowers : {10, 20}) {
      wallet().Goods_Flower = flowers;
      ASSERT_TRUE(saveProgress());
    }
    close();
    editSave(kWalletFile, [&](auto& values) { values[damage.first] = damage.second; });
    launch();
    game->passTitle();
    EXPECT_EQ(wallet().Goods_Flower, 10) << damage.first << " " << damage.second;
  }
}

// Tables that lost their last licences could have led there: the save is sound, and nothing is
// set aside.
TEST_F(Wallet, ALicenceLevelBeyondTheTablesSaysThatTheyAndTheSaveDisagree) {
  start();
  ASSERT_TRUE(saveProgress());
  close();
  // One above the highest level in the tables: a possible number, unlike the 0 in the test above,
  // so it must not fall back to the earlier save.
  const int beyond = highestTradeLicenceLevel() + 1;
  editSave(kWalletFile, [&](auto& values) { values["LicenseLv"] = beyond; });
  const auto before = profile.snapshot();

  EXPECT_THAT([this] { start(); },
              testing::ThrowsMessage<tables::SaveDisagreesWithTables>(HasSubstr(fmt::format(
                  "/ItemInfo.tsv has no row of trade licence level {}, which the saved game "
                  "holds in UserData.es3: the tables and the save disagree",
                  beyond))));
  close();
  // The failed start may neither write nor move a file, so that the same save works again once the
  // tables fit it.
  EXPECT_EQ(profile.snapshot(), before);
}

using GameClock = GameTest;

TEST_F(GameClock, ChangingTheDevicesDateMovesNeitherNowNorALimit) {
  setup.now = DateTime(2027, 1, 31, 23, 59);
  start();
  const DateTime before = gameClock().get_NewInitializeTime_noRestTime();
  const DateTime limit = gameClock().get_NewLimitDayEndTime(1);
  // A limit of one day ends at the next midnight, here one minute away and in the next month, not
  // 24 hours later.
  EXPECT_EQ(limit, DateTime(2027, 2, 1));

  game->clock.setLocalNow(DateTime(2030, 1, 1));
  // The 90 seconds must count as 1.5 minutes although the device's date has jumped by years. They
  // also carry the game 30 seconds past the limit.
  game->clock.advance(90);
  EXPECT_NEAR(gameClock().get_TimeSpan_Total(tCalculTime::bun, before), 1.5, 1e-6);
  EXPECT_LT(gameClock().get_OneDayRemainingTme(limit), 0s);
  // The remaining time is already negative, yet the limit does not count as over until the game
  // has been started again.
  EXPECT_FALSE(gameClock().check_isLimitDayOver(limit));

  start();
  EXPECT_TRUE(gameClock().check_isLimitDayOver(limit));
}

TEST_F(GameClock, TimeSpentOnTheFirstRunPagesDoesNotPutNowAhead) {
  launch();
  game->clock.advance(3600);
  game->start();
  // Were the hour on the pages counted twice, now would run 3,600 seconds ahead of the device.
  const TimeSpan ahead = gameClock().get_Accumulate_TimeSpan(game->clock.localNow());
  EXPECT_NEAR(ahead.count(), 0, 1);
}

TEST_F(GameClock, TheSpeedUpEndsUnlessNoAdsIsOwned) {
  start();
  for (const bool noAds : {false, true}) {
    wallet().NoAds = noAds;
    gameClock().Active_WorldTimerSpeedUp_Ingame();
    gameClock().InActive_WorldTimerSpeedUp_Ingame();
    // Ending the speed-up returns to 1 unless NoAds is owned, which keeps it at 2. Tweens must run
    // at the same rate.
    EXPECT_EQ(gameClock().timerWorldSpeed, noAds ? 2 : 1);
    EXPECT_EQ(tweens().timeScale, gameClock().timerWorldSpeed);
  }
}

// Nothing in play converts these, but a caller would rely on them counting from 1970.
TEST_F(GameClock, TheUnusedConversionsCountWholeSecondsFromTheEpoch) {
  start();
  using Clock = timeDataComponent;
  EXPECT_EQ(Clock::UTCToDataTime(86'400 + 61), DateTime(1970, 1, 2, 0, 1, 1));
  for (const int seconds : {0, 1'801'440'000, std::numeric_limits<int>::max()}) {
    // The added 999 milliseconds must be cut off, not rounded up, even at the largest int.
    EXPECT_EQ(Clock::UTCDateToUnixTime(Clock::UTCToDataTime(seconds) + 999ms), seconds);
  }
  gameClock().Initialized_LoginTime_uLong(1'500);
  EXPECT_TRUE(log.hasLogged("############ LoginTime : 1970-01-01T00:00:01.5"));

  const DateTime now = gameClock().get_EndGameTime();
  for (const tCalculTime unit : {tCalculTime::cho, tCalculTime::bun, tCalculTime::sigan}) {
    // Going back 5,432 seconds and adding the rest must arrive at now in each unit. That is about
    // 90.53 minutes, so a conversion to whole minutes would miss by 32 seconds.
    const DateTime back = gameClock().get_NewInitializeTime_withRestTime(unit, now - 5'432s);
    EXPECT_NEAR(back.secondsSince(now), 0, 1e-3) << enumName(unit);
  }
}

class PreferenceDefaults : public GameTest {
 protected:
  void setDefaults(const std::string& rows) {
    tables.overlay(
        "playerPrefsList",
        "name\tBaseIndex\ttPlayerPrefs\ttOfIndex\nstring\tstring\ttPlayerPrefs\ttOfIndex\n" + rows);
  }
};

TEST_F(PreferenceDefaults, FillWhatIsMissingAndNeverReplaceAChoice) {
  // Under a locale with a decimal comma, 0.8 in the table must still be read with its point. The
  // second row adds spaces and mixed case to a boolean.
  const CommaLocale device;
  setDefaults(
      "a\t0.8\tf_bgmVolume\tt_Float\nb\t tRUE "
      "\tb_SeeThiefPage\tt_Bool\nc\t2\ti_VevurLanguge\tt_Int\n");
  launch();
  EXPECT_EQ(preferences().get_PlayerPrefs_Float(tPlayerPrefs::f_bgmVolume), 0.8F);
  EXPECT_TRUE(preferences().get_PlayerPrefs_Bool(tPlayerPrefs::b_SeeThiefPage));
  EXPECT_EQ(language(), Language::Japanese);

  preferences().set_PlayerPrefs_Float(tPlayerPrefs::f_bgmVolume, 0.3F);
  // The table still says 0.8 at this launch, so 0.3 shows that a default fills a missing value and
  // leaves a stored one alone.
  launch();
  EXPECT_EQ(preferences().get_PlayerPrefs_Float(tPlayerPrefs::f_bgmVolume), 0.3F);
}

TEST_F(PreferenceDefaults, OneThatDoesNotParseStopsTheLaunch) {
  setDefaults("a\t0,8\tf_bgmVolume\tt_Float\n");
  EXPECT_THAT([this] { launch(); },
              testing::ThrowsMessage<std::exception>(HasSubstr("f_bgmVolume")));
}

using SpriteRegistry = GameTest;

TEST_F(SpriteRegistry, StoresGrowGranderEveryFourLevels) {
  launch();
  const auto building = [](int level) {
    // The list is indexed from zero, so level 1 is entry 0. The picture's number is (level - 1) /
    // 4 + 1 in whole numbers: 1 for level 4, 2 for level 5, 5 for level 20.
    return sprites().gr_storePrefab->list_storePrefab.at(level - 1).at(tKingdomTribe::orc).back;
  };
  EXPECT_EQ(building(4), loadSprite("Sprite/Store/orc1Back"));
  EXPECT_EQ(building(5), loadSprite("Sprite/Store/orc2Back"));
  EXPECT_EQ(building(20), loadSprite("Sprite/Store/orc5Back"));
}

TEST_F(SpriteRegistry, AMythRelicWithTheIdOfAGoodStopsTheLaunch) {
  D_MythRelicInfo::GetEntity(0).f_iID(10101);
  EXPECT_THAT([this] { start(); }, testing::ThrowsMessage<std::exception>(HasSubstr("10101")));
}

using StartUp = GameTest;

TEST_F(StartUp, WaitsTenSecondsForASilentStoreAndNotAtAllForOneThatFailed) {
  // Gets the first-run pages out of the way. Without it the launches below would wait on those
  // pages and say nothing about the store.
  start();
  const auto isReady = [] { return hub().isDataManagerLoad; };

  setup.game.settings.services.fail.storeNeverAnswers = true;
  launch();
  EXPECT_FALSE(game->waitUntil(isReady, 9.5F));
  EXPECT_TRUE(log.hasLogged("IAP Initialize1 : False"));
  EXPECT_TRUE(game->waitUntil(isReady, 1.5F));
  game->start();

  // Assigns the whole group of failures, which also switches off the silent store set above.
  setup.game.settings.services.fail = {.storeStart = true};
  launch();
  EXPECT_TRUE(game->waitUntil(isReady, 1));
}

TEST_F(StartUp, NothingIsReadyUntilTheFirstRunPagesAreDone) {
  launch();
  game->wait(15);
  EXPECT_FALSE(hub().isDataManagerLoad);
  EXPECT_FALSE(sprites().isDataManagerLoad);
}

TEST_F(StartUp, AStoreLevelThatSkipsADistrictStopsIt) {
  D_StoreLv::GetEntity(0).f_districtNum(1);
  EXPECT_THAT([this] { start(); },
              testing::ThrowsMessage<std::exception>(HasSubstr("skips a district")));
}

}  // namespace
}  // namespace farshore
