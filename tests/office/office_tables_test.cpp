/*
 * Spoils the loaded tables in one way at a time and checks that the next launch throws a
 * TableError naming the table and, where there is one, the line and column, while the saved
 * profile stays as it was. A good launch comes first and saves, so that a refused one has
 * something it could change. A second test compares the goods allowed as quest rewards with the
 * large pictures that were loaded.
 */
#include <functional>
#include <map>
#include <string>

#include "core/sprites/interface_sprites.hpp"
#include "core/sprites/sprite_registry.hpp"
#include "office/data/office_keys.hpp"
#include "platform/support/enum_names.hpp"
#include "support/game_fixture.hpp"
#include "tables/all_tables.hpp"

namespace farshore {
namespace {

using OfficeTables = GameTest;

// A slip in a column that only names things, and what the launch says of it.
struct Slip {
  // Edits the tables in memory, so it has to run between loading them and launching.
  std::function<void()> make;
  // Matched against the end of the error's message, which leaves open whatever stands in front of
  // it.
  std::string says;
};

// Each of these would play a while and then fail, so every launch refuses it, saves or no saves.
TEST_F(OfficeTables, ThatTheGameCannotPlayStopEveryLaunchAndChangeNoSave) {
  start();
  ASSERT_TRUE(saveProgress());
  close();
  // Taken after closing, so that whatever closing writes is already in it and is not blamed on a
  // refused launch.
  const auto saved = profile.snapshot();

  // The row comes back by value, yet setting a field on it changes the table itself.
  const auto page = [](std::string_view name) { return *D_tutorialCehck::GetEntity(name); };
  const Slip slips[] = {
      {[&] { page("Storage").f_preReadTutorial(tUiCategory::option); },
       "tutorialCehck.tsv, line 15, column preReadTutorial: the tutorial option has no pages to "
       "be read first"},
      {[&] {
         // The two edits close a circle: Storage waits for ui1_Clerk, whose page Hire waits for
         // ui3_Storage in turn.
         page("Storage").f_preReadTutorial(tUiCategory::ui1_Clerk);
         page("Hire").f_preReadTutorial(tUiCategory::ui3_Storage);
       },
       "tutorialCehck.tsv, line 13, column preReadTutorial: the tutorial ui1_Clerk would wait for "
       "itself, and never be shown"},
      {[] {
         // Every page keyed none has to move, since a single one left behind would still give the
         // opening a page.
         for (const auto row : D_tutorialCehck::rows()) {
           if (row.f_tUiCategory() == tUiCategory::none)
             row.f_tUiCategory(tUiCategory::ui2_WholeSaleStore);
         }
       },
       "tutorialCehck.tsv has no page of the opening tutorial, keyed none, which the game shows"},
      {[] { D_Notice::GetEntity(0).f_tGoods(tInAppGoodsCategory::flower); },
       "Notice.tsv, line 3, column tGoods: a notice pays diamonds, so it shows dia and not "
       "flower"},
      {[] { D_autoReward::GetEntity(1).f_IdTMiningGoods(tGoods::flower); },
       "autoReward.tsv, line 4, column IdTMiningGoods: the office banks no flower; it banks "
       "accumulateTime, dia, exp, epicCommonConnectionCard, epicHumanConnectionCard, "
       "epicElfConnectionCard and epicOrcConnectionCard"},
      {[] { D_ResearchEntryBase::GetEntity(3).f_tAutoRewardConnectedGoods(tGoods::dia); },
       "ResearchEntryBase.tsv, line 6, column tAutoRewardConnectedGoods: the key dia is on line 4 "
       "already"},
      {[] { D_ResearchEntryBase::GetEntity(0).f_tGoods(tGoods::dormitory); },
       "ResearchEntryBase.tsv, line 3, column tGoods: dormitory has no icon to show beside the "
       "price"},
      {[] { D_LongQuest::GetEntity(0).f_tCalculProgress(tCalculProgress::tMultiply); },
       "LongQuest.tsv, line 3, column tCalculProgress: a quest of style Infinity is claimed again "
       "and again, so its goal must rise: by tAddition, tAddAccumulate or tSquare"},
      {[] { D_LongQuest::GetEntity(0).f_tGoods(tGoods::storage); },
       "LongQuest.tsv, line 3, column tGoods: storage has no large picture to show beside the "
       "reward; coin, dia, exp, epicCommonConnectionCard, epicHumanConnectionCard, "
       "epicElfConnectionCard, epicOrcConnectionCard and flower have"},
      {[] { D_LongQuest::GetEntity(1).f_startGoalIndex(-5); },
       "LongQuest.tsv, line 4, column startGoalIndex: -5 is below 0"},
      {[] { D_LongQuest::GetEntity(2).f_iActiveOrder(3); },
       "LongQuest.tsv, line 5, column iActiveOrder: no quest is in group 1, so group 3 would "
       "never open"},
  };
  for (const auto& [make, says] : slips) {
    SCOPED_TRACE(says);
    {
      // Loaded anew for each slip and gone at the end of this block, so slips do not add up and
      // each message has one cause.
      const tables::TableStore slipped(assetDirectory() / "tables");
      make();
      EXPECT_THAT([this] { start(); },
                  testing::ThrowsMessage<tables::TableError>(testing::EndsWith(says)));
      // Comes before the comparison below, so that anything written while closing after the
      // refusal would show up there too.
      close();
    }
    EXPECT_EQ(profile.snapshot(), saved);
  }
}

// The launch lets a quest show beside its reward only goods that have a large picture.
TEST_F(OfficeTables, LetAQuestShowOnlyGoodsThatHaveALargePicture) {
  start();
  // Checked in this direction only: a picture whose goods are not in the list passes unnoticed.
  for (const tGoods goods : office::kQuestRewardIcons) {
    EXPECT_TRUE(sprites().gr_icons->dic_bigGoods.contains(goods)) << enumName(goods);
  }
}

}  // namespace
}  // namespace farshore
