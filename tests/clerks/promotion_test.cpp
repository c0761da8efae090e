/*
 * Exercises merging clerks into higher grades, by hand and in automatic groups, and the clerk list
 * and guide that have to follow. Tests put a roster into the game with startWith(), drive the
 * screens by node name, then compare the clerk data, the listed icons and the posts of the first
 * store. Roster clerks get their position as key, from 0, and the next clerk made skips one: after
 * five clerks the first new key is 6. LongCareer plays 250 random turns and compares those views
 * with the save files after every turn.
 */
#include "clerks/clerk_fixture.hpp"
#include "clerks/guide/clerk_guide.hpp"

namespace farshore {
namespace {

using enum tClerkGrade;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

class Promotion : public ClerkTest {
 protected:
  // Rewrites a grade's promotion row in place; the automatic test calls it before startWith(), so
  // the game starts under the new rule. The grade must have a row, because the search result is
  // used unchecked. The unit count includes the clerk being promoted: with 3, four rare clerks of
  // one identity make one group and leave one over.
  static void setRule(tClerkGrade grade, tPromotionCondition condition, int unitCount) {
    const auto row = D_ClerkPromotionCondition::FindEntity(
        [&](const auto& rule) { return rule.f_tClerkGrade() == grade; });
    row->f_tPromotionCondition(condition);
    row->f_iNeedUnitCount(unitCount);
  }
};

TEST_F(Promotion, NeedsEnoughMaterialsOfTheRightGradeAndKind) {
  startWith({{kPip, normal},      // Has a twin.
             {kPip, normal},      //
             {kMolly, normal},    // Has only tribesmen, and her grade asks for a twin.
             {kMolly, normalP},   // Has a tribesman.
             {kPip, normalP},     //
             {kFern, normalP},    // Has none.
             {kMarina, epicP},    // Needs two epic humans.
             {kPip, epic},        // Twins at their best grade, who can only be materials.
             {kPip, epic},        //
             {kAldric, uniqueP},  // Needs two epicP humans, and there is one.
             {kAldric, Myth}});
  // Pips 0 and 1 are twins, 3 and 4 are tribesmen of one grade, and 6 has the two epic Pips 7 and
  // 8 as its humans.
  EXPECT_THAT(clerks().list_MainClerkID_promotionPossible, ElementsAre(0, 1, 3, 4, 6));
  EXPECT_THAT(clerks().return_ist_PromotionMaterialClerkID(0), ElementsAre(1));
  EXPECT_THAT(clerks().return_ist_PromotionMaterialClerkID(6), ElementsAre(7, 8));
  EXPECT_THAT(clerks().return_ist_PromotionMaterialClerkID(10), IsEmpty());
  // Clerks 3, 4 and 6 can be promoted by hand but are missing here, because their materials have
  // another identity.
  EXPECT_THAT(clerks().autoPromotionGroups(), ElementsAre(ElementsAre(0, 1)));
  EXPECT_EQ(clerks().return_MythClerkCount(), 1);
}

TEST_F(Promotion, ByHandMergesClerksAndEmptiesTheirPosts) {
  startWith({{kPip, epic}, {kMarina, epicP}, {kAldric, epic}, {kMolly, epic}, {kFern, epic}});
  // Read before the merge consumes clerks who work in this store. Their posts fall empty, so the
  // sale time must be longer afterwards.
  const float staffedSaleTime = firstStore().f_StoreSpeed;
  game->tap("PromotionTab");
  // An epic clerk can only be a material, so its icon refuses the tap while no main clerk is
  // chosen. Once 1 is the main clerk, the same icon can be tapped.
  EXPECT_THROW(tapClerk(0), playtest::Failure);
  tapClerk(1);
  EXPECT_TRUE(hasMark(4, "Blocked"));
  tapClerk(3);
  EXPECT_FALSE(isEnabled("Promotion/Promote"));
  tapClerk(2);
  // Clerks 3 and 2 already fill both material places, so tapping a third fitting human must change
  // nothing.
  tapClerk(0);
  EXPECT_FALSE(hasMark(0, "Picked"));
  EXPECT_TRUE(isEnabled("Promotion/Promote"));

  // Tapping a filled slot gives its material back. The first slot holds 3, the first one picked,
  // and 0 then takes the freed place, so the merge consumes 1, 2 and 0.
  game->tap("Material0/Slot");
  EXPECT_FALSE(hasMark(3, "Picked"));
  EXPECT_FALSE(isEnabled("Promotion/Promote"));
  tapClerk(0);
  game->tap("Promotion/Promote");
  EXPECT_EQ(game->textOf("PromotionResult/Grade"), "Grade Epic+ Unique");
  EXPECT_EQ(game->textOf("PromotionResult/tradeSpeed"), "Sale time -0.7s -0.85s");
  game->tap("PromotionResult/Close");
  EXPECT_THAT(listedKeys(), ElementsAre(6, 3, 4));
  EXPECT_FALSE(game->isShown("epicPHeader"));
  EXPECT_FALSE(isEnabled("Promotion/Promote"));
  EXPECT_GT(firstStore().f_StoreSpeed, staffedSaleTime);

  // The test makes no saveProgress() call before this restart, so the merged clerk and the emptied
  // posts must have reached the save through the promotion itself.
  start();
  EXPECT_EQ(clerks().dic_MyClerk.at(6).i_birthID, kMarina);
  EXPECT_EQ(clerks().dic_MyClerk.at(6).t_ClerkPresentGrade, unique);
  EXPECT_THAT(firstStore().workingClerks(), IsEmpty());
}

TEST_F(Promotion, HalfMadeChoicesNeverOutliveThePanel) {
  startWith({{kPip, normal}, {kPip, normal}, {kFern, normal}, {kFern, normal}});
  game->tap("PromotionTab");
  // The ways to drop a half-made choice: tapping the main clerk again, emptying its slot, leaving
  // the tab and coming back, and gaining a clerk while the panel is open. Each pass picks the same
  // two clerks again, which also shows that the pass before merged nothing.
  const std::vector<Action> waysOut{[&] { tapClerk(0); }, [&] { game->tap("Main/Slot"); },
                                    [&] {
                                      game->tap("GuideTab");
                                      game->tap("PromotionTab");
                                    },
                                    [&] { clerks().inApp_AddNewClerk({kEdwin}); }};
  for (const Action& leave : waysOut) {
    tapClerk(0);
    tapClerk(1);
    ASSERT_TRUE(hasMark(2, "Blocked"));
    leave();
    EXPECT_FALSE(game->isShown("Picked"));
    EXPECT_FALSE(hasMark(2, "Blocked"));
    EXPECT_FALSE(isEnabled("Promotion/Promote"));
  }
  // Key 5 is the Edwin granted by the last way out. He has no twin and so stays blocked even with
  // no main clerk chosen, while Fern 2 has a twin in 3 and is free again.
  EXPECT_TRUE(hasMark(5, "Blocked"));
}

TEST_F(Promotion, AutomaticMergesFullGroupsOfOneIdentity) {
  setRule(rare, tPromotionCondition::sameTribe, 3);
  // Keys 0 to 4 are Pips, 5 to 8 Edwins, 9 and 10 Mollys. The groups are 0 with 1, 2 with 3, and 5
  // with 6 and 7, which leaves 4, 8, 9 and 10.
  Roster roster(5, {kPip, normal});
  roster.insert(roster.end(), 4, {kEdwin, rare});
  roster.insert(roster.end(), 2, {kMolly, rare});
  startWith(roster);
  game->tap("PromotionTab");
  game->tap("PromoteAll");
  EXPECT_EQ(game->findAll("AutoPromotion/Group").size(), 3U);
  game->tap("AutoPromotion/Confirm");

  // The list runs from the best grade down: the promoted Edwin 14, the three rare clerks left
  // over, the promoted Pips 12 and 13, then the odd Pip 4. Seven clerks remain: eleven, less seven
  // merged, plus three made.
  EXPECT_THAT(listedKeys(), ElementsAre(14, 8, 9, 10, 12, 13, 4));
  EXPECT_EQ(game->findAll("AutoPromotionResult/Clerk").size(), 3U);
  EXPECT_EQ(game->textOf("AutoPromotionResult/Vacancy"), "Pip left Human District 1, Store A");
  game->tap("AutoPromotionResult/Close");

  // The three rare clerks left can be promoted, but they are not of one identity.
  game->tap("PromoteAll");
  game->tap("AutoPromotion/Confirm");
  EXPECT_FALSE(game->isShown("AutoPromotionResult/Clerk"));
  EXPECT_EQ(clerks().dic_MyClerk.size(), 7U);
}

using ClerkList = ClerkTest;

TEST_F(ClerkList, NewIconsAndHeadersFollowTheTribeFilter) {
  startWith({{kPip, normal}, {kPip, normal}, {kFern, normal}});
  game->tap("Filter/human");
  clerks().inApp_AddNewClerk({kFern, kEdwin});
  // The roster's keys end at 2, so Fern gets 4 and Edwin 5. The human filter has to apply to icons
  // added while it is on, which keeps Fern 4 out.
  EXPECT_THAT(listedKeys(), ElementsAre(5, 0, 1));
  clerks().set_DoPromotionnData_2unit(0, 1);
  game->back();
  // Fern 2 is still normal, but the filter hides her. A header goes by the icons shown under it,
  // not by the clerks owned.
  EXPECT_FALSE(game->isShown("normalHeader"));

  game->tap("Filter/orc");
  EXPECT_THAT(listedKeys(), IsEmpty());
  EXPECT_TRUE(game->isShown("MyClerks/Empty"));
  game->tap("Filter/All");
  EXPECT_THAT(listedKeys(), ElementsAre(5, 6, 2, 4));
  EXPECT_FALSE(game->isShown("MyClerks/Empty"));
}

TEST_F(ClerkList, ClerksGrantedElsewhereShowInTheListAndTheGuideOnReturn) {
  startWith({{kPip, rare}});
  tapClerk(0);
  EXPECT_EQ(game->textOf("ClerkInfo/tradeSpeed/Value"), "- 0.4s");
  game->tap("ClerkInfo/Close");
  game->tap("GuideTab");
  // Holds a reference to the guide's own icon map, used again after the clerk screen has been left
  // and reopened. The panel must therefore survive being hidden and update its icons in place.
  const auto& guide = UI_ClerkCategoryManager::Instance().compoenent_panelClerkGuid->dic_clerkIcon;
  EXPECT_FALSE(guide.at(kPip)->isSilhouette());
  EXPECT_TRUE(guide.at(kFern)->isSilhouette());
  game->tap("Guide/Identity101/Icon");
  EXPECT_EQ(game->textOf("ClerkInfo/tradeSpeed/Value"), "- 0.25s");
  game->tap("ClerkInfo/Close");

  game->tap("BottomBar/Tab1");
  clerks().inApp_AddNewClerk({kFern, kFern});
  openClerkScreen();
  EXPECT_THAT(listedKeys(), ElementsAre(0, 2, 3));
  game->tap("GuideTab");
  EXPECT_FALSE(guide.at(kFern)->isSilhouette());
}

// Draws, hires and promotes at random, as the screens allow.
class LongCareer : public ClerkTest {
 protected:
  // The upper bound of range() is exclusive, so the result is a valid index. The list must not be
  // empty: at() throws then, whatever the index.
  int pick(const std::vector<int>& keys) {
    return keys.at(dice.range(0, static_cast<int>(keys.size())));
  }

  void draw() {
    diamonds() = 900;
    game->tap("DrawTab");
    game->tap(dice.range(0, 2) == 0 ? "DrawOne" : "DrawTen");
    while (game->tapIfShown("Reveal/Open")) game->wait(dice.range(0.F, 2.F));
    game->back();
  }

  void hire() {
    const int key = pick(clerks().dic_MyClerk.keys());
    const std::vector<int> staff = firstStore().workingClerks();
    // A full store or a clerk already at work makes this turn do nothing. Past this point one post
    // is free, so if post 0 is taken the hire goes to post 1.
    if (staff.size() == kStaffPerStore || std::ranges::count(staff, key) > 0) return;
    game->tap("BottomBar/Tab2");
    game->tap("Stands/human/Town");
    game->tap("TownPanel/PlotA");
    game->tap(firstStore().return_arrayIsWorking(0) ? "Staff1/Hire" : "Staff0/Hire");
    game->tap("HireList/Clerk" + std::to_string(key) + "/Icon");
    EXPECT_THAT(firstStore().workingClerks(), testing::Contains(key));
    saveProgress();  // A hire waits for the next save.
    game->back();
    openClerkScreen();
  }

  void promoteByHand() {
    if (clerks().list_MainClerkID_promotionPossible.empty()) return;
    game->tap("PromotionTab");
    const int main = pick(clerks().list_MainClerkID_promotionPossible);
    tapClerk(main);
    // Picks materials without repeating one until the button accepts the set, so the test needs no
    // knowledge of the grade's rule. If they run out first, pick() throws instead of looping for
    // ever.
    for (auto materials = clerks().return_ist_PromotionMaterialClerkID(main);
         !isEnabled("Promotion/Promote");) {
      const int material = pick(materials);
      std::erase(materials, material);
      tapClerk(material);
    }
    game->tap("Promotion/Promote");
    game->back();
  }

  void promoteAll() {
    game->tap("PromotionTab");
    game->tap("PromoteAll");
    if (game->tapIfShown("AutoPromotion/Confirm")) game->back();
  }

  // Uses ASSERT, which leaves just this function; the caller wraps it in ASSERT_NO_FATAL_FAILURE
  // so that the career stops at the first bad turn. The keys gathered by grade must match the
  // clerks owned in any order, which also catches duplicates, and the listed icons in exactly this
  // order.
  void expectAgreement() {
    std::vector<int> graded;
    for (const auto& [grade, keys] : clerks().dic_MyClerk_SortingByGrade) {
      for (const int key : keys) ASSERT_EQ(clerks().dic_MyClerk.at(key).t_ClerkPresentGrade, grade);
      graded.insert(graded.end(), keys.begin(), keys.end());
    }
    ASSERT_THAT(graded, UnorderedElementsAreArray(clerks().dic_MyClerk.keys()));
    ASSERT_EQ(listedKeys(), graded);
    for (const es_StaffDataForm& post : firstStore().arrayClass_StaffData) {
      // Works in both directions: a staffed post names an owned clerk, and a vacant one must hold
      // an ID that no clerk has.
      ASSERT_EQ(post.isWorking, clerks().dic_MyClerk.contains(post.clerkID));
    }
    ASSERT_EQ(readSave("ClerkData.es3").at("Clerk"), toJson(clerks().dic_MyClerk));
    ASSERT_EQ(readSave("StoreData.es3").at("store").at("100").at("array_WorkingClerk"),
              toJson(firstStore().arrayClass_StaffData));
  }

  // The fixed seed repeats the same choices on every run, so a failing turn number can be
  // reproduced. Adding or removing a roll changes the whole career after it.
  SeededRandom dice{7};
};

TEST_F(LongCareer, KeepsListsIconsPostsAndSavesInAgreement) {
  startWith();
  setCapacity(1000);
  for (int turn = 0; turn < 250; ++turn) {
    // Of seven equal outcomes, two draw, one hires, one promotes automatically and three promote
    // by hand.
    switch (dice.range(0, 7)) {
      case 0:
      case 1: draw(); break;
      case 2: hire(); break;
      case 3: promoteAll(); break;
      default: promoteByHand();
    }
    ASSERT_NO_FATAL_FAILURE(expectAgreement()) << "turn " << turn;
  }
  // Guards against a career in which little happened, since the checks above would also pass on a
  // roster that never grew.
  EXPECT_GT(clerks().dictionaryKey_intAccumulator, 400);
}

}  // namespace
}  // namespace farshore
