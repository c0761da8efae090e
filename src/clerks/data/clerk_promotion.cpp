// Who can be promoted, and the merging of clerks into a better one.

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "clerks/data/clerk_data.hpp"
#include "clerks/screen/clerk_screen.hpp"
#include "core/hub/data_manager.hpp"
#include "core/hud/hud_manager.hpp"
#include "core/hud/refresh_book.hpp"
#include "core/shortcuts.hpp"
#include "kingdom/data/store_data.hpp"

namespace farshore {
namespace {

// What a rule asks a main clerk and its materials to have in common.
int bondOf(const es_ClerkDataForm& clerk, tPromotionCondition condition) {
  // Every condition but sameChatacter compares tribes, so callers must deal with a condition of
  // none before they come here.
  return condition == tPromotionCondition::sameChatacter ? clerk.i_birthID
                                                         : static_cast<int>(clerk.t_kingdomTribe);
}

// The table check holds these grades to materials of their own grade. The automatic groups rely on
// that, as they are cut from clerks of a single grade.
bool promotesAutomatically(tClerkGrade grade) {
  return grade == tClerkGrade::epic || grade == tClerkGrade::rare || grade == tClerkGrade::normal;
}

}  // namespace

// Drops the keys of clerks that are no longer owned. Code that walks these lists looks each key up
// in dic_MyClerk, where a stale one would not be found.
void ClerkDataComponent::check_Invalid_GradeForSortingClerkGroup() {
  for (auto& [grade, keys] : dic_MyClerk_SortingByGrade) {
    std::erase_if(keys, [this](int key) {
      const bool gone = !dic_MyClerk.contains(key);
      if (gone) logInfo(fmt::format("Delet : {}", key));
      return gone;
    });
  }
}

// Lists every clerk that could be the main one of a promotion now, in two passes: the first counts
// clerks by condition, grade and bond, the second compares each clerk's rule with those counts.
// The lists for automatic promotion are derived from the result, so this has to run again whenever
// the owned clerks change.
void ClerkDataComponent::Calculator_PromotionCondition() {
  check_Invalid_GradeForSortingClerkGroup();

  // Counting each kind of clerk once spares every clerk a search through all the others.
  std::map<std::tuple<tPromotionCondition, tClerkGrade, int>, int> headcount;
  for (const auto& [key, clerk] : dic_MyClerk) {
    for (const auto condition :
         {tPromotionCondition::sameChatacter, tPromotionCondition::sameTribe}) {
      // The condition is part of the key because an identity and a tribe may have the same number.
      ++headcount[{condition, clerk.t_ClerkPresentGrade, bondOf(clerk, condition)}];
    }
  }

  list_MainClerkID_promotionPossible.clear();
  for (const auto& [key, clerk] : dic_MyClerk) {
    const tClerkGrade nowClerkGrade = clerk.t_ClerkPresentGrade;
    const tClerkGrade promotionMaxGrade =
        dic_Clerk_Identity.at(clerk.i_birthID).t_PromotionMaxGrade;
    // This must come before the rule is looked up: the table check does not ask for a promotion
    // row for a clerk's best grade.
    if (nowClerkGrade == promotionMaxGrade) continue;
    const auto& [condition, promotionMaterialGrade, needMaterialCount] =
        dic_Clerk_PromotionCondition.at(nowClerkGrade);
    if (condition == tPromotionCondition::none) continue;
    // A clerk cannot be its own material, but it is in the headcount only when the materials are
    // of its own grade.
    const int itself = promotionMaterialGrade == nowClerkGrade ? 1 : 0;
    const int materials =
        headcount[{condition, promotionMaterialGrade, bondOf(clerk, condition)}] - itself;
    // The needed count includes the main clerk. With a need of 3 and three rare clerks of one
    // identity, each finds 3 - 1 = 2 materials, which meets 3 - 1, so all three are listed. With
    // two such clerks each finds 1, and neither is.
    if (materials >= needMaterialCount - 1) list_MainClerkID_promotionPossible.push_back(key);
  }
  Calculator_autoPromotionCondition();
}

// Sorts the promotable clerks by grade and then identity, whatever bond their rule asks for. It
// reads list_MainClerkID_promotionPossible, which must be up to date.
void ClerkDataComponent::Calculator_autoPromotionCondition() {
  dic_AutoPromotionID.clear();
  for (const int key : list_MainClerkID_promotionPossible) {
    const es_ClerkDataForm& clerk = dic_MyClerk.at(key);
    const tClerkGrade grade = clerk.t_ClerkPresentGrade;
    if (!promotesAutomatically(grade)) continue;
    if (!dic_AutoPromotionID.contains(grade)) dic_AutoPromotionID.add(grade, {});
    auto& byIdentity = dic_AutoPromotionID.at(grade);
    if (!byIdentity.contains(clerk.i_birthID)) byIdentity.add(clerk.i_birthID, {});
    byIdentity.at(clerk.i_birthID).push_back(key);
  }
  isAutoPromotion = !dic_AutoPromotionID.empty();
}

// Returns all clerks that could serve as materials, not just as many as the rule needs, and leaves
// out the main clerk itself. The result is empty for a grade that is not promoted.
std::vector<int> ClerkDataComponent::return_ist_PromotionMaterialClerkID(int clerkID) const {
  const es_ClerkDataForm& main = dic_MyClerk.at(clerkID);
  const auto& rule = dic_Clerk_PromotionCondition.at(main.t_ClerkPresentGrade);
  const tPromotionCondition condition = rule.t_PromotionCondition;
  std::vector<int> lsit_Return_materialIDs;
  if (condition == tPromotionCondition::none) return lsit_Return_materialIDs;
  for (const int key : dic_MyClerk_SortingByGrade.at(rule.t_MaterialClerkGrade)) {
    if (key != clerkID && bondOf(dic_MyClerk.at(key), condition) == bondOf(main, condition)) {
      lsit_Return_materialIDs.push_back(key);
    }
  }
  return lsit_Return_materialIDs;
}

// Cuts each identity's keys into groups of the size its grade needs, the first key of each being
// the main clerk. Seven keys at a size of 3 give two groups, and the seventh clerk is left alone.
// No key lands in two groups.
std::vector<std::vector<int>> ClerkDataComponent::autoPromotionGroups() const {
  std::vector<std::vector<int>> groups;
  for (const auto& [grade, byIdentity] : dic_AutoPromotionID) {
    const int size = dic_Clerk_PromotionCondition.at(grade).i_NeedMaterialUnitCount;
    for (const auto& [birthID, keys] : byIdentity) {
      // A size of 0 would never move `first` on, and a size of 1 would promote a clerk without
      // materials; `size > 1` shuts out both. The distance to the end is measured before each cut,
      // so a group cannot run past the last key.
      for (auto first = keys.begin(); size > 1 && keys.end() - first >= size; first += size) {
        groups.emplace_back(first, first + size);
      }
    }
  }
  return groups;
}

// Has to run before merge, which erases the clerks whose identities are read here.
void ClerkDataComponent::listAsRetired(const std::vector<int>& group,
                                       std::vector<class_RetiredClerk>& retired) const {
  for (const int key : group) retired.push_back({key, dic_MyClerk.at(key).i_birthID});
}

// Uses up the whole group, the main clerk included, and returns the key of a new clerk with the
// main one's identity, one grade higher. It neither recounts who can be promoted nor saves;
// callers do both once their merges are done.
int ClerkDataComponent::merge(const std::vector<int>& group) {
  auto& screen = UI_ClerkCategoryManager::Instance();
  // A copy, because the loop below erases the main clerk's own entry too.
  const es_ClerkDataForm main = dic_MyClerk.at(group.front());
  const int promoted = return_NewCharacterKey(dictionaryKey_intAccumulator);
  own(promoted, main.i_birthID, gradeAbove(main.t_ClerkPresentGrade));
  for (const int key : group) {
    // Copied for the same reason: the grade and tribe are still needed after the erase.
    const es_ClerkDataForm used = dic_MyClerk.at(key);
    dic_MyClerk.erase(key);
    std::erase(dic_MyClerk_SortingByGrade.at(used.t_ClerkPresentGrade), key);
    screen.delete_ClerkIcon_InScrollView(key, used.t_kingdomTribe, used.t_ClerkPresentGrade);
  }
  screen.set_newClerk(promoted, dic_MyClerk.at(promoted));
  ActiveFalseCategory_UpdateManager::Instance().true_update_Storeinfo_ClerkList();
  return promoted;
}

// Closes one or more merges. The recount comes before the screen update, and the store data is
// then given the retired clerks and answers with the vacancies they left.
std::vector<class_returnRetiredClerk> ClerkDataComponent::settlePromotion(
    const std::vector<class_RetiredClerk>& retired) {
  Calculator_PromotionCondition();
  UI_ClerkCategoryManager::Instance().update_AfterPromotion();
  return hub().storeDataComponent->check_workingClerk_inPromotionMaterialClerk(retired);
}

void ClerkDataComponent::promoteByHand(const std::vector<int>& group) {
  std::vector<class_RetiredClerk> retired;
  listAsRetired(group, retired);
  const int promoted = merge(group);
  settlePromotion(retired);
  UI_FixedManager::Instance().setActive_ClerkPromotionResult(promoted);
  save_ClerkAndStoreSituation();
}

void ClerkDataComponent::set_DoPromotionnData_2unit(int main_ClerkID, int sub0_ClerkID) {
  promoteByHand({main_ClerkID, sub0_ClerkID});
}

void ClerkDataComponent::set_DoPromotionnData_3unit(int main_ClerkID, int sub0_ClerkID,
                                                    int sub1_ClerkID) {
  promoteByHand({main_ClerkID, sub0_ClerkID, sub1_ClerkID});
}

int ClerkDataComponent::set_DoPromotionnData_2unit_ForLoop(int main_ClerkID, int sub0_ClerkID) {
  return merge({main_ClerkID, sub0_ClerkID});
}

int ClerkDataComponent::set_DoPromotionnData_3unit_ForLoop(int main_ClerkID, int sub0_ClerkID,
                                                           int sub1_ClerkID) {
  return merge({main_ClerkID, sub0_ClerkID, sub1_ClerkID});
}

// The groups are all formed before the first merge, so clerks promoted here are not merged again
// in the same run, even if they would make up a new group. The recount, the result page and the
// save each follow once, after the last merge.
void ClerkDataComponent::do_AutoPromotion() {
  std::vector<class_RetiredClerk> retired;
  std::vector<int> promoted;
  for (const std::vector<int>& group : autoPromotionGroups()) {
    listAsRetired(group, retired);
    // Any size but 2 is read as 3. The table check allows promotion rules no other sizes.
    promoted.push_back(group.size() == 2
                           ? set_DoPromotionnData_2unit_ForLoop(group[0], group[1])
                           : set_DoPromotionnData_3unit_ForLoop(group[0], group[1], group[2]));
  }
  const auto vacancies = settlePromotion(retired);
  UI_ClerkCategoryManager::Instance().active_RetiredPatge(promoted, vacancies);
  save_ClerkAndStoreSituation();
}

// Only logs the keys that are not owned and stops nothing. A sub2 of 0 stands for a promotion with
// a single material.
void ClerkDataComponent::checkID(int main, int sub1, int sub2) const {
  const auto reportMissing = [this](int key) {
    if (!dic_MyClerk.contains(key)) logInfo(fmt::format("main : {}", key));
  };
  reportMissing(main);
  reportMissing(sub1);
  if (sub2 != 0) reportMissing(sub2);
}

}  // namespace farshore
