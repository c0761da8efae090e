/*
 * Tests how clerks are drawn, revealed, saved and loaded, and the information pages that pay a
 * reward. A draw has two halves: payment and clerks are settled and saved at the tap, while the
 * cards turn and the list grows later, so many tests compare dic_MyClerk with the icons in the
 * list. Tests that change table weights or grades do it before start(), so that the launch sees
 * them. The save tests edit files between close() and the next launch.
 */
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "clerks/clerk_fixture.hpp"
#include "clerks/draw/reveal_card.hpp"
#include "core/alerts/alert_numbers.hpp"
#include "core/data/game_clock.hpp"
#include "core/hud/hud_manager.hpp"
#include "office/information/info_check_data.hpp"
#include "office/quests/quest_ids.hpp"
#include "platform/ui/particle_burst.hpp"

namespace farshore {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

class ClerkDraws : public ClerkTest {
 protected:
  // Waits after the check, so that the next step does not begin while this alert is fresh.
  void expectAlert(int number) {
    EXPECT_EQ(alertText(), uiText(tUiCategory::alertMessage, number));
    game->wait(3);
  }

  // A card's face has turn 0 when it looks at the player; before that it stands edge-on at 90.
  int cardsFaceUp() {
    return static_cast<int>(std::ranges::count_if(
        game->findAll("Reveal/Face"), [](const Node* face) { return face->turn == 0; }));
  }

  // Counts over all that has been played so far, so a test that has already heard a promotion must
  // compare with an earlier count.
  int fanfares() {
    return static_cast<int>(std::ranges::count_if(game->audio.played(), [](const auto& played) {
      return played.clip.find("promotion") != std::string::npos;
    }));
  }
};

TEST_F(ClerkDraws, FollowTheWeights) {
  D_ClerkIdentity::GetEntity(0).f_probability(0);
  D_ClerkIdentity::GetEntity(7).f_probability(0);
  start();
  constexpr int kDraws = 300'000;
  std::map<int, int> drawn;
  for (int i = 0; i < kDraws; ++i) ++drawn[clerks().drawIdentity()];

  double total = 0;
  for (const auto& row : D_ClerkIdentity::rows()) total += row.f_probability();
  for (const auto& row : D_ClerkIdentity::rows()) {
    // The spread of a count is at most about the square root of its expected value, so four of
    // those leave room for chance. An identity with a tenth of the weight expects 30,000, give or
    // take 693. A weight of 0 expects 0 with no tolerance: it must never be drawn.
    const double expected = kDraws * (row.f_probability() / total);
    EXPECT_NEAR(drawn[row.f_ID()], expected, 4 * std::sqrt(expected)) << row.f_name();
  }
}

TEST_F(ClerkDraws, RefusalsRaiseTheirAlertAndChangeNothing) {
  // Leaves no orc of epic grade, so the orc cards below find no candidate although there are
  // enough of them.
  for (const auto& row : D_ClerkIdentity::rows()) {
    if (row.f_tKingdomTribe() == tKingdomTribe::orc) row.f_tClerkGrade(tClerkGrade::normal);
  }
  startWith();
  const auto saved = readSave("ClerkData.es3");

  diamonds() = 900;
  // Two clerks and ten more make 12, just over 11.9, while the diamonds would pay for the draw.
  // The single draw after it has room, so there it is the diamonds that fall short.
  setCapacity(11.9F);
  game->tap("DrawTen");
  expectAlert(alert::kDormitoryFull);
  EXPECT_EQ(diamonds(), 900);

  diamonds() = 99.5F;
  game->tap("DrawOne");
  expectAlert(alert::kDiamondsShort);
  EXPECT_EQ(diamonds(), 99.5F);

  cards(tGoods::epicElfConnectionCard) = 49;
  cards(tGoods::epicOrcConnectionCard) = 50;
  game->tap("EpicTab");
  game->tap("EpicCards/elf/Recruit");
  expectAlert(alert::kCardsShort);
  game->tap("EpicCards/orc/Recruit");
  expectAlert(alert::kNoEpicCandidate);
  EXPECT_EQ(game->textOf("EpicCards/elf/Count"), "49 / 50");
  EXPECT_EQ(game->textOf("EpicCards/orc/Count"), "50 / 50");

  EXPECT_THAT(clerks().dic_MyClerk, SizeIs(2));
  EXPECT_FALSE(game->isShown("Reveal"));
  EXPECT_EQ(readSave("ClerkData.es3"), saved);
}

TEST_F(ClerkDraws, AreSavedWithTheirPaymentBeforeACardIsTurned) {
  onlyDraw(kFern);
  startWith();
  diamonds() = 1000;
  setCapacity(12);
  game->tap("DrawTen");
  // The quest counts persons, not clerks: twelve clerks, but only Pip, Molly and Fern.
  EXPECT_EQ(hub().officeData->dic_LongQuest.at(quest::kClerksMet).AccumulateQuestIndex, BigInt(3));

  // No card has been turned and the test has not asked for a save, so what this launch finds was
  // written by the draw itself: 1000 less 900 diamonds, and ten new clerks under keys 3 to 12.
  start();
  EXPECT_EQ(diamonds(), 100);
  EXPECT_THAT(clerks().dic_MyClerk.keys(), ElementsAre(0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
  EXPECT_THAT(clerks().list_ClerkCollectionID_ForClerkGuide, ElementsAre(kPip, kMolly, kFern));
}

// Three clerks keep three keys, but the two Pips are one entry in the guide and one step of the
// quest.
TEST_F(ClerkDraws, StartingClerksWhoAreOnePersonAreMetOnce) {
  startWith(
      {{kPip, tClerkGrade::normal}, {kPip, tClerkGrade::normal}, {kMolly, tClerkGrade::rare}});
  EXPECT_THAT(clerks().dic_MyClerk.keys(), ElementsAre(0, 1, 2));
  EXPECT_THAT(clerks().list_ClerkCollectionID_ForClerkGuide, ElementsAre(kPip, kMolly));
  EXPECT_EQ(hub().officeData->dic_LongQuest.at(quest::kClerksMet).AccumulateQuestIndex, BigInt(2));
}

TEST_F(ClerkDraws, CardsGiveAnEpicClerkOfTheirTribe) {
  using enum tKingdomTribe;
  startWith();
  setCapacity(200);
  const std::vector<std::pair<tGoods, std::set<tKingdomTribe>>> cases{
      {tGoods::epicCommonConnectionCard, {human, elf, orc, farshore}},
      {tGoods::epicHumanConnectionCard, {human}},
      {tGoods::epicElfConnectionCard, {elf}},
      {tGoods::epicOrcConnectionCard, {orc}}};
  for (const auto& [card, tribes] : cases) {
    constexpr int kDraws = 25;
    // Each draw takes 50 cards, so 25 draws use 1250 of the 1257 and the odd 7 must be left.
    cards(card) = kDraws * 50 + 7;
    std::set<tKingdomTribe> met;
    for (int i = 0; i < kDraws; ++i) {
      clerks().Add_and_Make_GachaData_OnlyEpic(static_cast<int>(card));
      // After a draw the accumulator holds the key of the clerk just added.
      const es_ClerkDataForm& clerk =
          clerks().dic_MyClerk.at(clerks().dictionaryKey_intAccumulator);
      EXPECT_EQ(clerk.t_ClerkPresentGrade, tClerkGrade::epic);
      met.insert(clerk.t_kingdomTribe);
    }
    EXPECT_EQ(met, tribes);
    EXPECT_EQ(cards(card), 7);
  }
}

TEST_F(ClerkDraws, TenCardsTurnOneByOneAndOnlyThenJoinTheList) {
  onlyDraw(kFern);
  startWith();
  diamonds() = 900;
  // The counts of turned cards below are to hold with the world timer sped up.
  hub().timeData->Active_WorldTimerSpeedUp_Ingame();
  game->tap("DrawTen");
  // A card turns at the button's word only.
  game->tap(game->rectOf(*game->findAll("Reveal/Card").front()).center());
  game->wait(2);
  EXPECT_EQ(cardsFaceUp(), 0);
  game->tap("Reveal/Open");
  game->wait(4.9F);
  EXPECT_EQ(cardsFaceUp(), 3);
  EXPECT_THAT(listedKeys(), SizeIs(2));
  EXPECT_EQ(game->textOf("ClerkCount"), "2 / 15");

  // Back must not dismiss a reveal that is under way, nor may the bottom bar be reached behind it.
  game->back();
  EXPECT_TRUE(game->isShown("Reveal/Open"));
  EXPECT_FALSE(game->reachablePoint(game->find("BottomBar/Tab2")));

  game->wait(10);
  EXPECT_EQ(cardsFaceUp(), 10);
  EXPECT_FALSE(game->isShown("Reveal/Open"));
  // Fern is of normal grade; the fanfare belongs to epic cards.
  EXPECT_EQ(fanfares(), 0);
  game->tap("Reveal/Close");
  EXPECT_EQ(listedKeys(), clerks().dic_MyClerk.keys());
  EXPECT_EQ(game->textOf("ClerkCount"), "12 / 15");
}

TEST_F(ClerkDraws, ASecondPressTurnsTheRestTogether) {
  onlyDraw(kFern);
  startWith();
  diamonds() = 900;
  game->tap("DrawTen");
  game->tap("Reveal/Open");
  game->wait(2);
  game->tap("Reveal/Open");
  // The second press adds all ten to the list at once, before their cards have finished turning.
  // The same check after the wait makes sure that the end of the reveal does not add them again.
  EXPECT_THAT(listedKeys(), SizeIs(12));
  game->wait(1.5F);
  EXPECT_EQ(cardsFaceUp(), 10);
  EXPECT_THAT(listedKeys(), SizeIs(12));
}

TEST_F(ClerkDraws, AnEpicCardShakesThenBurstsThenSounds) {
  onlyDraw(kMarina);
  startWith();
  game->tap("DrawOne");
  game->tap("Reveal/Open");
  const Node& face = game->find("Reveal/Face");
  const auto& burst = *game->find("Reveal/Card").findInChildren<ParticleBurst>();

  // Follows one card through its stages: at 2.2 seconds it is off its place and still edge-on, at
  // 2.7 the burst plays in silence, and at 3.7 the face shows and the fanfare has sounded once.
  game->wait(2.2F);
  EXPECT_NE(face.parent()->position, Vec2{});
  EXPECT_EQ(face.turn, 90);
  EXPECT_FALSE(burst.isPlaying());
  game->wait(0.5F);
  EXPECT_TRUE(burst.isPlaying());
  EXPECT_EQ(fanfares(), 0);
  game->wait(1);
  EXPECT_EQ(cardsFaceUp(), 1);
  EXPECT_EQ(fanfares(), 1);
  EXPECT_EQ(game->textOf("Reveal/Name"), "Captain Marina");
}

TEST_F(ClerkDraws, LeavingMidRevealGivesEachClerkOneIconAndSparesTheNextDraw) {
  onlyDraw(kMarina);
  startWith();
  // Pays for three draws of ten at 900 each.
  diamonds() = 2700;
  setCapacity(30);
  // Goes to the office and back in the middle of a reveal. The matcher ignores order but not
  // repeats, so a clerk with two icons fails as surely as one with none.
  const auto leaveAndReturn = [&] {
    auto& hud = UI_FixedManager::Instance();
    hud.Switch_MainCategory(screen::kOffice, screen::kClerks);
    hud.Switch_MainCategory(screen::kClerks, screen::kOffice);
    EXPECT_FALSE(game->isShown("Reveal"));
    EXPECT_THAT(listedKeys(), UnorderedElementsAreArray(clerks().dic_MyClerk.keys()));
  };
  // Before a card is turned, and halfway through with a clerk granted meanwhile.
  game->tap("DrawTen");
  leaveAndReturn();
  game->tap("DrawTen");
  game->tap("Reveal/Open");
  game->wait(1);
  clerks().inApp_AddNewClerk({kFern});
  leaveAndReturn();

  game->tap("PromotionTab");
  game->tap("PromoteAll");
  game->tap("AutoPromotion/Confirm");
  EXPECT_THAT(game->findAll("AutoPromotionResult/Clerk"), SizeIs(10));
  game->back();
  EXPECT_THAT(listedKeys(), UnorderedElementsAreArray(clerks().dic_MyClerk.keys()));

  game->tap("DrawTab");
  // Taken after the promotion, whose own sounds must not count against the draw.
  const int promotionSounds = fanfares();
  game->tap("DrawTen");
  // Open is not pressed this time, so a card that turns or a fanfare that sounds would be left
  // over from a reveal that was abandoned.
  game->wait(8);
  EXPECT_EQ(cardsFaceUp(), 0);
  EXPECT_EQ(fanfares(), promotionSounds);
}

using ClerkSaves = ClerkTest;

TEST_F(ClerkSaves, KeysWrapAroundPastThoseInUse) {
  start();
  // The next key is one above the number loaded, so the first clerk gets the largest int. The
  // second wraps round to 0, finds 0 and 1 taken and gets 2.
  clerks().Load_FbClerkAcuumulateId(std::numeric_limits<int>::max() - 1);
  clerks().inApp_AddNewClerk({kFern, kFern});
  EXPECT_THAT(clerks().dic_MyClerk.keys(), ElementsAre(0, 1, std::numeric_limits<int>::max(), 2));
}

TEST_F(ClerkSaves, AnotherPlayersFileIsReplacedByANewGames) {
  start();
  clerks().inApp_AddNewClerk({kFern});
  saveProgress();
  close();
  const auto ownKey = readSave("ClerkData.es3").at("LoadKey");
  editSave("ClerkData.es3", [](auto& save) { save["LoadKey"] = "Stranger"; });
  start();
  // Fern is gone, which shows that the whole file was dropped and not merely given its key back.
  EXPECT_THAT(clerks().dic_MyClerk.keys(), ElementsAre(0, 1));
  EXPECT_EQ(readSave("ClerkData.es3").at("LoadKey"), ownKey);
}

TEST_F(ClerkSaves, AnImpossibleClerkFallsBackToTheEarlierSaves) {
  // The second fault puts the number 0 inside the entry stored under key 1, so the entry
  // contradicts its own key.
  const std::vector<std::pair<const char*, Json>> faults{
      {"t_ClerkPresentGrade", "none"}, {"i_DictionaryID", 0}, {"t_kingdomTribe", "commun"}};
  start();
  for (const auto& fault : faults) {
    // The save before Fern joins is the one to fall back to; the save after it is the one that
    // gets broken. Finding keys 0 and 1 without hers proves that the earlier one was loaded.
    saveProgress();
    clerks().inApp_AddNewClerk({kFern});
    saveProgress();
    close();
    editSave("ClerkData.es3",
             [&](auto& save) { save["Clerk"].at("1").at(fault.first) = fault.second; });
    launch();
    game->passTitle();
    EXPECT_THAT(clerks().dic_MyClerk.keys(), ElementsAre(0, 1)) << fault.first;
    // Takes the errors logged in this round, so they do not run on into the next.
    log.takeErrors();
  }
}

// Other tables may have held that clerk, so the save is not damaged: nothing is set aside.
TEST_F(ClerkSaves, AClerkWhomTheTablesLackStopsTheLaunchAndChangesNothing) {
  start();
  close();
  const auto sound = readSave("ClerkData.es3");
  const std::function<void(boost::json::object&)> strangers[] = {
      [](auto& save) { save["Clerk"].at("1").as_object()["i_birthID"] = 999; },
      [](auto& save) { save["Guide"].as_array().back() = 999; }};
  for (const auto& stranger : strangers) {
    editSave("ClerkData.es3", [&](auto& save) {
      // Starts from the sound save each time, so that a file holds one stranger only: a clerk in
      // the first case, a guide entry in the second.
      save = sound;
      stranger(save);
    });
    // Taken after the edit: the file with the stranger in it must itself stay as it is, with no
    // file added or removed.
    const auto before = profile.snapshot();
    EXPECT_THAT([this] { start(); },
                testing::ThrowsMessage<tables::SaveDisagreesWithTables>(testing::HasSubstr(
                    "ClerkIdentity.tsv has no row of clerk 999, which the saved game holds in "
                    "ClerkData.es3")));
    close();
    EXPECT_EQ(profile.snapshot(), before);
  }
}

using InformationPages = ClerkTest;

TEST_F(InformationPages, EachPaysOncePerSave) {
  startWith();
  const float before = diamonds();
  game->tap("Draw/Odds");
  EXPECT_EQ(game->textOf("DrawOdds/rare"), "rare 20%");
  game->tap("DrawOdds/Reward");
  EXPECT_FALSE(game->isShown("Reward"));

  start();
  openClerkScreen();
  // Read after a new launch, so the 200 diamonds must have been saved. The odds page then pays
  // nothing more, and the rules page pays its own 200, which makes 400.
  EXPECT_EQ(diamonds(), before + 200);
  game->tap("Draw/Odds");
  EXPECT_FALSE(game->isShown("Reward"));
  game->back();
  game->tap("PromotionTab");
  game->tap("Promotion/Rules");
  EXPECT_FALSE(game->isShown("DrawOdds"));
  game->tap("PromotionRules/Reward");
  EXPECT_EQ(diamonds(), before + 400);
}

TEST_F(InformationPages, AShortListOfFlagsIsFilledFromTheTable) {
  start();
  close();
  // Saves one flag where the launch is to end up with two: the saved true is kept and the one that
  // is lacking becomes false.
  editSave("InfoReadData.es3", [](auto& save) { save["info"] = boost::json::array{true}; });
  start();
  EXPECT_THAT(hub().infoCheckData->list_Class_infoData, ElementsAre(true, false));
}

}  // namespace
}  // namespace farshore
