/*
 * Checks the tables that carry a player forward: research, quests, notices, tutorials, stories and
 * the shop. Much of it compares one table with another, such as quest goals with the number of
 * stores or clerks, and story effects with catalogue ids. Other checks protect numbering by
 * position, where a value must equal the row's index or its place within a section. Looking up a
 * single row ends in value(), which throws and so fails the test if the row is gone.
 */
#include <cmath>

#include "tables/shipped/shipped_tables.hpp"

namespace farshore::shipped {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

TEST_F(ShippedTables, EveryBankAndCapacityHasItsResearch) {
  using enum tGoods;
  const auto banks = uniqueKeys<D_autoReward>([](auto row) { return row.f_IdTMiningGoods(); });
  const auto research =
      uniqueKeys<D_ResearchEntryBase>([](auto row) { return row.f_tAutoRewardConnectedGoods(); });
  EXPECT_THAT(
      banks, IsSupersetOf({accumulateTime, dia, exp, epicCommonConnectionCard,
                           epicHumanConnectionCard, epicElfConnectionCard, epicOrcConnectionCard}));
  // Each bank needs research that improves it, while research may also cover things that are no
  // bank, such as storage below.
  EXPECT_THAT(research, IsSupersetOf(banks));
  EXPECT_THAT(research, Contains(storage));
  EXPECT_GT(D_expFomularVariable::GetEntity(0).f_iExpBase(), 0);

  // Row 8's picture is also the icon of the alert that the dormitory is full.
  EXPECT_EQ(D_ResearchEntryBase::GetEntity(8).f_tAutoRewardConnectedGoods(), dormitory);

  // The research page divides the idle cap by 60 to show it in hours.
  const auto idleCap =
      D_autoReward::FindEntity([](auto row) { return row.f_IdTMiningGoods() == accumulateTime; });
  // The unit is pinned because dividing by 60 gives hours only from this one.
  EXPECT_EQ(idleCap.value().f_tCalculTime(), tCalculTime::bun);
  const auto idleResearch = D_ResearchEntryBase::FindEntity(
      [](auto row) { return row.f_tAutoRewardConnectedGoods() == accumulateTime; });
  // With both the start and the step per level divisible by 60, adding steps keeps whole hours:
  // 120 and 60 give 2, 3, 4. Such multiples are exact in a float, so comparing the remainder with
  // 0 is sound.
  EXPECT_EQ(std::fmod(idleResearch.value().f_fStartIndex(), 60.0F), 0.0F);
  EXPECT_EQ(std::fmod(idleResearch.value().f_fLvBuffIndex(), 60.0F), 0.0F);
}

TEST_F(ShippedTables, QuestGroupsRiseWithoutGapsAndEveryReportHasAQuest) {
  // Starts at -1 so that the first group has to be 0. Orders 0, 0, 1, 2 pass; 0, 2 fails, and so
  // does going back to an earlier group.
  int group = -1;
  eachRow<D_LongQuest>([&](auto row) {
    if (row.index() > 0 && row.f_iActiveOrder() == group) return;
    EXPECT_EQ(row.f_iActiveOrder(), ++group);
  });
  const auto ids = idsOf<D_LongQuest>();
  // Each number in this range needs a quest; quests with other ids are allowed.
  for (int reported = 200; reported <= 215; ++reported) EXPECT_THAT(ids, Contains(reported));
}

// A quest that runs out of levels ends at the most that the world has of the thing it counts, and
// the goal reaches that number exactly, or the quest never finishes.
TEST_F(ShippedTables, LongQuestsEndAtTheLastThingThereIsToReach) {
  // Returns the size of the largest group, which is the highest level when the levels in a group
  // run from 1 without gaps.
  const auto most = [](auto groups) {
    std::size_t top = 0;
    for (const auto& [key, rows] : groups) top = std::max(top, rows.size());
    return static_cast<int>(top);
  };
  const auto districtsOf = [](tKingdomTribe tribe) {
    return D_KindomOpen::FindEntity([&](auto row) { return row.f_tKingdomTribe() == tribe; })
        .value()
        .f_districCount();
  };
  int topLicence = 0;
  for (const auto row : D_ItemInfo::rows()) {
    // Goods are left out, so the result is the highest level among licences and other rows that
    // are not goods.
    if (row.f_tItemPanelType() != tItemPanelType::item)
      topLicence = std::max(topLicence, row.f_ilicenseLevel());
  }
  int openStores = 0;
  for (const auto row : D_StartingStore::rows()) {
    openStores += row.f_tActiveCheck() == tActiveCheck::unlock ? 1 : 0;
  }
  // Maps a quest's id to the largest number its count can reach, taken from the tables themselves
  // so that added content moves the expected goal with it.
  const std::map<int, int> lastGoal{
      {200, static_cast<int>(D_StartingStore::CountEntities())},
      {201, topLicence},
      {204, most(groupRows<D_StoreLv>(
                [](auto row) { return std::pair(row.f_tKingdomTribe(), row.f_districtNum()); }))},
      {205, most(groupRows<D_PropData>(
                [](auto row) { return std::pair(row.f_tKingdomTribe(), row.f_tKingdomProp()); }))},
      {206, static_cast<int>(clerkIds().size())},
      {213, districtsOf(tKingdomTribe::human)},
      {214, districtsOf(tKingdomTribe::elf)},
      {215, districtsOf(tKingdomTribe::orc)}};

  eachRow<D_LongQuest>([&](auto row) {
    if (row.f_tQuestStyle() != tQuestStyle::longTime) return;
    // Fatal, because the next line looks the id up; a new quest of this style therefore needs an
    // entry in the map above.
    ASSERT_TRUE(lastGoal.contains(row.f_iID()));
    EXPECT_EQ(row.f_endGoalIndex(), lastGoal.at(row.f_iID()));
    ASSERT_EQ(row.f_tCalculProgress(), tCalculProgress::tAddition);
    // Also keeps the remainder below from dividing by zero.
    ASSERT_GT(row.f_accumulateIndex(), 0);
    // Goals rise from the start by a fixed step. From 5 in steps of 5 a goal of 30 is reached, but
    // 33 leaves a remainder of 3 and would be passed over.
    EXPECT_EQ((row.f_endGoalIndex() - row.f_startGoalIndex()) % row.f_accumulateIndex(), 0)
        << "no level's goal is the last one";
  });
  const auto storesQuest = D_LongQuest::FindEntity([](auto row) { return row.f_iID() == 200; });
  // Stores already open in a new game count towards the quest from the beginning.
  EXPECT_EQ(storesQuest.value().f_baseAccumulateQuestIndex(), openStores);
}

TEST_F(ShippedTables, NoticesAreNumberedByPositionAndPayDiamonds) {
  eachRow<D_Notice>([](auto row) {
    EXPECT_EQ(row.f_no(), row.index());
    // Reads as "if there is a reward, it is diamonds"; the next line has the same form for the
    // version number.
    EXPECT_TRUE(!row.f_bIsReward() || row.f_tGoods() == tInAppGoodsCategory::dia);
    EXPECT_TRUE(!row.f_bReadForVersion() || !row.f_sVersionNum().empty());
    // Looks for a backslash followed by the letter n, as two characters; a real line break is
    // allowed.
    EXPECT_THAT(row.f_sKo() + row.f_sEn() + row.f_sJp(), Not(HasSubstr("\\n")))
        << "the post box shows a notice as it is written";
  });
  EXPECT_GE(D_infomationCheck::CountEntities(), 2);
}

TEST_F(ShippedTables, ExactlyTheTutorialsThatAreShownHavePages) {
  using enum tUiCategory;
  // Compared for equality at the end, so a tutorial without pages and pages without a tutorial
  // both fail.
  const std::set shown{none, ui1_Clerk, ui3_SalesCategory, ui3_Storage, ui3_KingdomInfo};
  std::set<tUiCategory> withPages;
  eachRow<D_tutorialCehck>([&](auto row) {
    withPages.insert(row.f_tUiCategory());
    EXPECT_THAT(shown, Contains(row.f_preReadTutorial()));
    for (const auto& text : {row.f_ko(), row.f_en()}) {
      // The @ parts the title from the body, so a second one is as wrong as none.
      EXPECT_EQ(std::ranges::count(text, '@'), 1) << "a page is a title and a body: " << text;
    }
  });
  EXPECT_EQ(withPages, shown);
}

TEST_F(ShippedTables, StoriesLeadToStoriesAndMoveGoodsOfTheCatalogue) {
  const auto stories = uniqueKeys<D_StoryEvent>([](auto row) { return row.f_storyID(); });
  std::set<std::string> items;
  // Kept as text because the story rows hold their ids in comma-separated lists, and the pieces
  // are compared as they stand.
  for (const int id : idsOf<D_ItemInfo>()) items.insert(std::to_string(id));

  eachRow<D_StoryEvent>([&](auto row) {
    // A story of type end leads nowhere, so its list of choices is not followed.
    if (row.f_tStoryType() != tStoryType::end) {
      for (const auto& next : split(row.f_asDistractor(), ','))
        EXPECT_THAT(stories, Contains(next));
    }
    for (const auto& list : {row.f_SmallUpItemID(), row.f_BigUpItemID(), row.f_SmallDownItemID(),
                             row.f_BigDownItemID()}) {
      for (const auto& id : split(list, ',')) EXPECT_TRUE(items.contains(id)) << id;
    }
  });
}

TEST_F(ShippedTables, EveryShopSectionHasItsRowAndItsSlotsInOrder) {
  using enum tInAppCategory;
  const auto categoryOf = [](auto row) { return row.f_tInAppCategory(); };
  const auto categories = uniqueKeys<D_InAppCategory>(categoryOf);
  const auto sections = groupRows<D_InAppSlot>(categoryOf);
  for (const auto shown : {StarterPack, SpecialPack, NormalPack, OnedayPack}) {
    EXPECT_TRUE(sections.contains(shown)) << platform::enumName(shown);
  }
  eachRow<D_InAppSlot>([&](auto row) {
    const auto& section = sections.at(categoryOf(row));
    EXPECT_THAT(categories, Contains(categoryOf(row)));
    EXPECT_TRUE(standTogether(section));
    // A slot's number is its distance from the first row of its section: if the section starts at
    // row 12, row 14 is number 2. This works only while the rows of a section are adjacent, hence
    // the check before it.
    EXPECT_EQ(row.f_number(), row.index() - section.front().index());
  });

  const auto daily =
      D_InAppCategory::FindEntity([&](auto row) { return categoryOf(row) == OnedayPack; }).value();
  EXPECT_EQ(daily.f_LimitedDay(), 1);
  // A cost of 0 is what makes a slot free, and at least one such slot has to be among the daily
  // ones.
  EXPECT_TRUE(std::ranges::any_of(sections.at(OnedayPack), [](auto row) {
    return row.f_CostWon() == 0;
  })) << "the daily section has a free gift";
  EXPECT_TRUE(daily.f_bLimitedPurchaseCount());
}

TEST_F(ShippedTables, ShopSlotsHaveATitleAndGoodsThatCanBeGranted) {
  using enum tInAppGoodsCategory;
  const auto clerks = clerkIds();
  eachRow<D_InAppSlot>([&](auto row) {
    const bool isFree = row.f_CostWon() == 0;
    // Holds in both directions: a slot that costs nothing has the id "free", and a slot that is
    // paid for has another.
    EXPECT_EQ(row.f_IapID() == "free", isFree);
    EXPECT_TRUE(hasUiText(tUiCategory::ui5_ShopSlotName, row.f_contentID()));
    for (const auto& [goods, amount] : {std::pair(row.f_tGoods0(), row.f_tGoodsAmount0()),
                                        std::pair(row.f_tGoods1(), row.f_tGoodsAmount1()),
                                        std::pair(row.f_tGoods2(), row.f_tGoodsAmount2())}) {
      // A free slot may give only these kinds; none stands for a place among the three that is
      // left empty.
      if (isFree) {
        EXPECT_THAT(goods, AnyOf(dia, exp, epicCommonConnectionCard, flower, none));
      }
      // For these two kinds the amount is the id of a clerk and not a quantity, so it has to name
      // one that exists.
      if (goods == Character || goods == bountyScaleFour) {
        EXPECT_THAT(clerks, Contains(amount));
      }
    }
  });
}

}  // namespace
}  // namespace farshore::shipped
