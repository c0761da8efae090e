/*
 * Tests the rules of quests by reporting progress straight to the office data: how goals grow with
 * the level, whether a report adds or replaces, when the office tab shows its badge, what a claim
 * saves, and which quests join or leave the list. Claims go through the Collect buttons of the
 * opened office. Several tests launch a second time to see what was kept.
 */
#include "core/hud/hud_bars.hpp"
#include "office/office_fixture.hpp"
#include "office/quests/quest_ids.hpp"
#include "platform/ui/canvas.hpp"
#include "shop/review/review_prompt.hpp"

namespace farshore {
namespace {

using testing::ElementsAre;

class Quests : public OfficeTest {
 protected:
  // Refers to the live record, so it shows later reports too; an unknown ID throws.
  static const OfficeDataComponent::Class_QuestForm& record(int id) {
    return office().dic_LongQuest.at(id);
  }
  static void report(int id, const BigInt& value) {
    office().Quest_Update_AccumulateQuestIndex(id, value);
  }
  static std::string rowOf(int id) { return "Quest" + std::to_string(id); }

  void claim(int id) { game->tap(rowOf(id) + "/Collect"); }

  std::vector<std::string> listedRows() {
    std::vector<std::string> names;
    for (const Node* button : game->findAll("Quests/Collect")) {
      // The row that bears the quest's name is two levels above its Collect button.
      names.push_back(button->parent()->parent()->name());
    }
    return names;
  }
};

TEST_F(Quests, GoalsFollowTheirFormulaWithoutOverflow) {
  using enum tCalculProgress;
  struct Case {
    tCalculProgress formula;
    int step;
    int level;
    BigInt goal;
  };
  start();
  auto& quest = office().dic_LongQuest.at(quest::kGoodsMoved);
  quest.startGoalIndex = 10;
  // With a start of 10, tAddition gives 10 + 5 * 3 = 25 and tAddAccumulate 10 + 5 * (1 + 2 + 3) =
  // 40. The 81 of tSquare is 3 to the fourth power, without the start. The last two goals lie
  // beyond a 32-bit int.
  for (const Case& each : std::vector<Case>{{tAddition, 5, 3, 25},
                                            {tAddAccumulate, 5, 0, 10},
                                            {tAddAccumulate, 5, 3, 40},
                                            {tSquare, 3, 2, 81},
                                            {none, 5, 3, 1},
                                            {tMultiply, 5, 3, 10},
                                            {tAddition, 2'000'000'000, 3, 6'000'000'010},
                                            {tAddAccumulate, 1, 100'000, 5'000'050'010}}) {
    quest.t_CalculProgress = each.formula;
    quest.accumulateIndex = each.step;
    quest.QuestLv = each.level;
    EXPECT_EQ(office().Quest_GoalAccumulateCalculate(quest.QuestID), each.goal);
  }
}

TEST_F(Quests, ReportsAddOrReplaceAsTheRowSaysEvenBeforeTheQuestOpens) {
  start();
  // Sales to elves add up, 500 + 300 = 800, while the store level takes the latest value even
  // though it is lower. 999 is reported as well with nothing expected of it, so it must merely do
  // no harm.
  for (const int id : {quest::kSoldToElves, quest::kStoreLevel, 999}) {
    report(id, 500);
    report(id, 300);
  }
  EXPECT_EQ(record(quest::kSoldToElves).AccumulateQuestIndex, 800);
  EXPECT_EQ(record(quest::kStoreLevel).AccumulateQuestIndex, 300);
}

TEST_F(Quests, OnlyAGoalOfTheOpenOrderReachedOutsideTheOfficeRaisesTheBadge) {
  start();
  const auto badgeShows = [&] { return game->isShown("Tab3/Badge"); };
  // Neither report may light the badge: the store level is not in the open order, and 24 is one
  // short of the goal of 25.
  report(quest::kStoreLevel, 20);
  report(quest::kGoodsMoved, 24);
  EXPECT_FALSE(badgeShows());
  report(quest::kGoodsMoved, 1);
  EXPECT_TRUE(badgeShows());

  // With the office open the player sees the list itself, so reaching a goal there leaves the
  // badge off.
  openOffice();
  report(quest::kLicenceRaised, 1);
  EXPECT_FALSE(badgeShows());
}

TEST_F(Quests, TheOpenOrderStillRaisesTheBadgeAfterARelaunch) {
  start();
  // The second launch reads the save, so the open order has to be known from there and not from
  // its opening.
  start();
  report(quest::kStoreOpened, 1);
  EXPECT_FALSE(game->isShown("Tab3/Badge"));
  report(quest::kGoodsMoved, 25);
  EXPECT_TRUE(game->isShown("Tab3/Badge"));
}

TEST_F(Quests, AClaimIsSavedTogetherWithItsDiamondsAndKeepsTheProgress) {
  start();
  const float paid = wallet().Goods_RedDia + 50;
  // Enough for the goals of 25 and 125 at once, so two claims can follow from one report.
  report(quest::kGoodsMoved, 130);
  openOffice();
  claim(quest::kGoodsMoved);
  EXPECT_EQ(game->textOf("Quest207/Progress"), "130 / 125");
  // Read from the save while the game still runs: the diamonds must be there without waiting for a
  // close.
  EXPECT_EQ(savedDiamonds(), paid);

  start();
  openOffice();
  claim(quest::kGoodsMoved);
  // Progress is not used up by claims: it stays 130 while the goal moves on from 125 to 625, which
  // is out of reach and disables the button.
  EXPECT_EQ(game->textOf("Quest207/Progress"), "130 / 625");
  EXPECT_FALSE(game->find("Quest207/Collect").get<Button>().isEnabled());
  EXPECT_EQ(wallet().Goods_RedDia, paid + 50);
}

TEST_F(Quests, TheNextOrderJoinsTheListOnceEveryOpenQuestWasClaimed) {
  start();
  report(quest::kGoodsMoved, 25);
  report(quest::kLicenceRaised, 1);
  // Reported before its order opens, so this quest has met its goal by the time it is listed.
  report(quest::kStoreOpened, 1);
  openOffice();
  claim(quest::kGoodsMoved);
  // A claimed quest stays in the list with its next goal. Quest200 is still held back because
  // Quest201 has not been claimed.
  EXPECT_THAT(listedRows(), ElementsAre("Quest201", "Quest207"));

  claim(quest::kLicenceRaised);
  EXPECT_THAT(listedRows(), ElementsAre("Quest200", "Quest201", "Quest207"));
  EXPECT_FALSE(game->isShown("QuestAlarm"));
}

TEST_F(Quests, TheClaimAtTheLastGoalFinishesAQuestForGood) {
  start();
  report(quest::kLicenceRaised, 11);
  openOffice();
  // One report of 11 serves all eleven levels, each claim moving to the next goal.
  for (int level = 1; level <= 11; ++level) claim(quest::kLicenceRaised);
  // Quest200 does not take the empty place, as Quest207 of the same order is still unclaimed.
  EXPECT_THAT(listedRows(), ElementsAre("Quest207"));

  start();
  openOffice();
  EXPECT_THAT(listedRows(), ElementsAre("Quest207"));
}

TEST_F(Quests, OnlyLaterQuestsAskForAReview) {
  start();
  const auto asks = [](int id) {
    // Raises the level directly, without looking at the goal. Nothing closes the popup between
    // calls, so the case that shows it has to come last.
    office().UpdateQuestData_LevelUp_And_ActiveCheck(id);
    return UI_FixedManager::Instance().Component_ReviewPopup->isShown();
  };
  EXPECT_FALSE(asks(quest::kStoreOpened));
  EXPECT_FALSE(asks(quest::kElfKingdomOpened));
  EXPECT_FALSE(asks(quest::kGoodsMoved));
  EXPECT_TRUE(asks(quest::kOrcKingdomOpened));
  EXPECT_TRUE(record(quest::kOrcKingdomOpened).isQuestClear);
}

TEST_F(Quests, TheAlarmFliesToTheOfficeButtonAndOpensInItsOwnPlaceAgain) {
  start();
  UI_FixedManager& hud = UI_FixedManager::Instance();
  const auto open = [&] {
    hud.ActiveQuestAlarm(quest::kGoldHeld);
    // Gives the alarm time to come to rest before its place is measured.
    game->wait(0.5F);
    return screenRect(game->find("QuestAlarm/Goal"));
  };
  const Rect place = open();
  EXPECT_EQ(game->textOf("QuestAlarm/Goal"), "Hold 1b gold");

  game->back();
  // The flight is caught near its end: still shown and within 20 of the button here, and gone 0.1
  // seconds later.
  game->wait(0.37F);
  EXPECT_LT(distance(screenRect(game->find("QuestAlarm/Goal")).center(),
                     hud.com_UiElement_Fixed->return_CategoryBtnP(screen::kOffice)),
            20);
  game->wait(0.1F);
  EXPECT_FALSE(game->isShown("QuestAlarm"));
  // Opening again must not begin from where the flight ended.
  EXPECT_EQ(open(), place);
}

}  // namespace
}  // namespace farshore
