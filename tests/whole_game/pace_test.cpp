/*
 * Has an automatic player play, once from a new game and once from a save stripped of gold and
 * goods, and holds its diary against limits on how soon and how steadily progress comes.
 */
#include "playtest/autoplay/holdings.hpp"
#include "playtest/autoplay/player.hpp"
#include "support/game_fixture.hpp"

namespace farshore {
namespace {

using playtest::autoplay::Diary;
using playtest::autoplay::Player;
using testing::AllOf;
using testing::Ge;
using testing::Le;

using Pace = GameTest;

TEST_F(Pace, ASensiblePlayerStartsAtOnceKeepsBuyingAndReachesTheElvesWithinAMonth) {
  launch();
  Player player(*game);
  player.play(Diary::kOpeningDays);

  const Diary& diary = player.diary();
  // `at` throws for a milestone that was not reached, so a missing entry fails the test as a late
  // one does.
  EXPECT_LE(diary.milestones.at("licence1"), 2);
  EXPECT_LE(diary.firsts.at("order"), 2);
  EXPECT_LE(diary.firsts.at("draw"), 2);
  EXPECT_LE(diary.longestGap, 3);
  EXPECT_THAT(diary.milestones.at("elf"), AllOf(Ge(10), Le(30)));
  EXPECT_FALSE(diary.milestones.contains("orc"));
}

TEST_F(Pace, APlayerWithNoGoldNoGoodsAndNoLicenceIsTradingWithinFourDays) {
  start();
  ASSERT_TRUE(saveProgress());
  close();
  // The edits fall between `close` and `start`, so that the next launch loads them.
  editSave("UserData.es3", [](auto& values) { values.at("GoldCoin") = "0"; });
  editSave("StorageData.es3", [](auto& values) { values.at("Product") = boost::json::object{}; });
  start();
  ASSERT_EQ(playtest::autoplay::gold(), 0);
  ASSERT_TRUE(playtest::autoplay::storage().dic_StorageItemDatas.empty());

  Player player(*game);
  player.play(4);
  EXPECT_TRUE(player.diary().firsts.contains("order"));
}

}  // namespace
}  // namespace farshore
