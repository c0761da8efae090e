/*
 * Goes through the tutorials as a new player would and checks when each appears, that one already
 * read stays away, and what waits for it: the day stands still while a tutorial is open, and the
 * first quests open once the opening one is read or skipped. arrive() stops with the opening on
 * screen, and finishOpening() goes past it for the tests of later tutorials. A second arrive()
 * shows what was saved.
 */
#include "core/data/tuning.hpp"
#include "office/office_fixture.hpp"
#include "office/tutorials/tutorial_data_component.hpp"
#include "office/tutorials/tutorial_manager.hpp"
#include "support/game_state.hpp"
#include "tables/progression/message_tables.hpp"

namespace farshore {
namespace {

class Tutorials : public OfficeTest {
 protected:
  void arrive() {
    launch();
    game->passTitle();
    game->wait(0.1F);
  }

  // The titles of the pages.
  std::vector<std::string> readThrough() {
    std::vector<std::string> titles;
    while (game->isShown("Tutorial")) {
      // Lets the page settle before it is audited and left. If no tutorial is shown, the loop is
      // skipped and the list stays empty.
      game->wait(0.7F);
      EXPECT_THAT(playtest::audit(), testing::IsEmpty());
      titles.push_back(game->textOf("Tutorial/Title"));
      game->tap("Tutorial/Next");
    }
    return titles;
  }

  void finishOpening() {
    arrive();
    readThrough();
    game->skipIntroductions();
  }
};

TEST_F(Tutorials, TheOpeningOneComesUntilItIsReadAndThenOpensTheFirstQuests) {
  arrive();
  // Goes one page on before pressing back, which must not close the opening.
  game->tap("Tutorial/Next");
  game->back();
  EXPECT_TRUE(game->isShown("Tutorial"));

  // An opening left halfway starts over after a relaunch, with all six pages.
  arrive();
  EXPECT_FALSE(office().hasOpenedAnyQuest());
  EXPECT_EQ(readThrough().size(), 6);
  EXPECT_EQ(game->textOf("QuestAlarm/Goal"), "Sell 25 goods");

  arrive();
  EXPECT_TRUE(office().hasOpenedAnyQuest());
  EXPECT_FALSE(game->isShown("Tutorial"));
  EXPECT_FALSE(game->isShown("QuestAlarm"));
}

TEST_F(Tutorials, TheDayWaitsForASlowReader) {
  arrive();
  // Waits a minute on the first page and another on the quest alarm. The day may begin only when
  // the alarm is accepted.
  game->wait(60);
  readThrough();
  game->wait(60);
  EXPECT_EQ(wallet().MorvastelDate, 0);
  game->tap("QuestAlarm/Accept");
  game->wait(1);
  EXPECT_TRUE(dayRuns());

  // A tutorial over a panel leaves the day to that panel.
  game->tap("Stands/human/Display");
  EXPECT_THAT(readThrough(), testing::Contains("Your storage"));
  EXPECT_FALSE(dayRuns());

  // Coming back to the sales screen brings up another tutorial, which holds the day for a full
  // minute until it is skipped.
  goTo(screen::kOffice);
  goTo(screen::kSales);
  game->wait(60);
  EXPECT_EQ(wallet().MorvastelDate, 0);
  game->tap("Tutorial/Skip");
  EXPECT_TRUE(dayRuns());
}

TEST_F(Tutorials, EachScreenExplainsItselfOnce) {
  // Null until the game runs. The visits capture the variable and not its value, so they can be
  // listed before the launch and use the pointer set in the loop.
  UI_FixedManager* hud = nullptr;
  const std::vector<std::pair<std::function<void()>, std::string>> visits{
      {[&] { goTo(screen::kClerks); }, "Recruit clerks"},
      {[&] { goTo(screen::kSales); }, "Keep your eyes open"},
      {[&] { hud->btnClick_switchStorage(); }, "Your storage"},
      {[&] { hud->btnClick_active_kingdomInfo(tKingdomTribe::human, 0, false, 0, 0); },
       "Grow the district"}};
  finishOpening();
  for (const auto& [visit, title] : visits) {
    hud = &UI_FixedManager::Instance();
    visit();
    EXPECT_THAT(readThrough(), testing::Contains(title));
    // Puts the storage panel away so that it does not cover the next visit.
    hud->mustOff_Storage();
  }
  EXPECT_TRUE(hub().tutorialData->tutorialEndcheck);

  arrive();
  goTo(screen::kClerks);
  EXPECT_FALSE(game->isShown("Tutorial"));
}

TEST_F(Tutorials, OneWaitsForTheTutorialThatMustComeBeforeIt) {
  // Changed before the launch, which reads and checks this column.
  D_tutorialCehck::GetEntity("Storage")->f_preReadTutorial(tUiCategory::ui1_Clerk);
  finishOpening();
  // Asked for directly, so that the order of tutorials is the only thing that can hold it back.
  TutorialManager::Instance().chekc_Tutorial(tUiCategory::ui3_Storage);
  EXPECT_FALSE(game->isShown("Tutorial"));

  goTo(screen::kClerks);
  readThrough();
  TutorialManager::Instance().chekc_Tutorial(tUiCategory::ui3_Storage);
  EXPECT_TRUE(game->isShown("Tutorial"));
}

TEST_F(Tutorials, SkippingEndsThemAllAndStillOpensTheFirstQuests) {
  arrive();
  // Skips on the very first page, so the quest alarm cannot come from having read to the end.
  game->tap("Tutorial/Skip");
  EXPECT_TRUE(game->isShown("QuestAlarm"));
  arrive();
  goTo(screen::kClerks);
  EXPECT_FALSE(game->isShown("Tutorials"));
}

TEST_F(Tutorials, AnOpeningSavedAsFinishedWithNoQuestOpenOpensThemAtLaunch) {
  arrive();
  close();
  // Edited only after closing, so that the running game cannot write over it.
  editSave("Tutorial.es3", [](auto& save) { save.at("Tutorial").at("none") = true; });
  arrive();
  EXPECT_TRUE(office().hasOpenedAnyQuest());
  EXPECT_TRUE(game->isShown("QuestAlarm"));
}

TEST_F(Tutorials, JapanesePlayersReadJapaneseAndEnglishWhereThereIsNone) {
  setup.deviceLanguage = "ja";
  D_tutorialCehck::GetEntity(1).f_jp("");
  // The '@' parts the title from the speech, and anything after a second '@' is not part of the
  // speech. The cell holds a backslash and an n, which are shown as a line break.
  D_tutorialCehck::GetEntity(1).f_en("Title@One\\nTwo@Dropped");
  arrive();
  EXPECT_EQ(game->textOf("Tutorial/Title"), "カモメ港へようこそ！");
  game->tap("Tutorial/Next");
  EXPECT_EQ(game->textOf("Tutorial/Speech"), "One\nTwo");
}

}  // namespace
}  // namespace farshore
