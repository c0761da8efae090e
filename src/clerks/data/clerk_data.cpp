/*
 * Loads the clerk tables, keeps the roster of owned clerks and works out their abilities. The
 * tables are read first, because adding a clerk looks up its identity and the list of its grade. A
 * new clerk passes through own(), which enters it in the roster and in the list of its grade;
 * recruit() adds the choice of a key and the guide entry, and rosterChanged() then brings the
 * promotion lists and the store's clerk list up to date.
 */
#include "clerks/data/clerk_data.hpp"

#include <algorithm>
#include <limits>

#include "clerks/screen/clerk_screen.hpp"
#include "core/data/read_only_data.hpp"
#include "core/hub/data_manager.hpp"
#include "core/hud/refresh_book.hpp"
#include "core/shortcuts.hpp"
#include "core/sprites/sprite_registry.hpp"
#include "kingdom/data/store_data.hpp"
#include "office/data/office_data_component.hpp"
#include "office/quests/quest_ids.hpp"
#include "tables/core_and_simulation/clerk_tables.hpp"

namespace farshore {

// The flag is set before the work, so a call that comes back here during the loading returns at
// once. The order matters: the saved clerks need the tables, and the promotion lists need the
// clerks.
void ClerkDataComponent::check_start_Initialize() {
  if (std::exchange(isStartInitialize, true)) return;
  hub().readOnlyData->check_start_Initialize();
  check_ReadOnlyData();
  loadOrStartAfresh();
  Calculator_PromotionCondition();
  hub().storeDataComponent->clerkDataLoadCheck();
}

// Has a flag of its own, so the tables can be read ahead of the save and are still read only once.
void ClerkDataComponent::check_ReadOnlyData() {
  if (std::exchange(isOnlyReadData, true)) return;
  read_ReadOnlyData();
  // Every grade gets its list now, even an empty one, because own() and return_MythClerkCount()
  // look the list up without creating it.
  for (int grade = 0; grade < kClerkGradeCount; ++grade) {
    dic_MyClerk_SortingByGrade.add(static_cast<tClerkGrade>(grade), {});
  }
  ClerkGrade_Localize();
  sprites().gr_Clerk->set_ClerkSprite();
}

void ClerkDataComponent::read_ReadOnlyData() {
  D_ClerkIdentity::readRows([&](const D_ClerkIdentity& row) {
    dic_Clerk_Identity.add(
        row.f_ID(),
        {.i_ID = row.f_ID(),
         .t_BirthGrade = row.f_tClerkGrade(),
         .s_ClerkName = pickText(language(), row.f_KoName(), row.f_EnName(), row.f_JpName()),
         .t_KingdomTribe = row.f_tKingdomTribe(),
         .t_PromotionMaxGrade = row.f_tClerkMaxPromotionGrade(),
         .f_personalitySpeed = row.f_fPersonalitySpeed(),
         .i_personalityBuyMaxAmountBuff = row.f_iPersonalityBuyMaxAmountBuff(),
         .f_PersonalityLikeAbilityPercentage =
             static_cast<float>(row.f_fPersonalLikeAbilityPercentage()),
         .i_PersonalityDiaTip = row.f_fPersonalityDiaTip()});
    // Each identity stores the running total of the weights, not its own weight. Weights of 5, 3
    // and 2 are stored as 5, 8 and 10, and the total is 10. A second reading would go on counting
    // from there.
    i_Gacha_probabilityMaxCount += row.f_probability();
    list_Clerk_GachaPropability.push_back({row.f_ID(), i_Gacha_probabilityMaxCount});
  });
  D_ClerkGradeAbility::readRows([&](const D_ClerkGradeAbility& row) {
    dic_Clerk_GradeAblility.add(row.f_tClerkGrade(),
                                {row.f_fBaseSpeed(), row.f_fBaseLikeability(),
                                 row.f_BaseAdditionBuyAmount(), row.f_BaseDiaTip()});
  });
  D_ClerkPromotionCondition::readRows([&](const D_ClerkPromotionCondition& row) {
    dic_Clerk_PromotionCondition.add(
        row.f_tClerkGrade(),
        {row.f_tPromotionCondition(), row.f_tMaterialClerkGrade(), row.f_iNeedUnitCount()});
  });
  D_gachaCost::readRows(
      [&](const D_gachaCost& row) { dic_GachaCost.add(row.f_id(), row.f_diaCost()); });
}

void ClerkDataComponent::ClerkGrade_Localize() {
  for (int grade = 0; grade < kClerkGradeCount; ++grade) {
    dic_localize_ClerkGrade.add(static_cast<tClerkGrade>(grade),
                                uiText(tUiCategory::ui1_Clerk, grade));
  }
}

// The starting stores seat their clerks by row number, so row i must become key i. Two starting
// clerks may be the same person, who is met once all the same.
void ClerkDataComponent::read_MyClerk() {
  D_ClerkSaveList::readRows([&](const D_ClerkSaveList& row) {
    // Counts up from the accumulator, which has to be 0 here for the first row to get key 0.
    own(dictionaryKey_intAccumulator++, row.f_birthID(), row.f_tClerkGrade());
    if (!isInGuide(row.f_birthID()))
      list_ClerkCollectionID_ForClerkGuide.push_back(row.f_birthID());
  });
  reportGuideSize();
}

const Class_Clerk_Identity_DataForm& ClerkDataComponent::identityOf(int ClerkID) const {
  return dic_Clerk_Identity.at(dic_MyClerk.at(ClerkID).i_birthID);
}

bool ClerkDataComponent::isInGuide(int birthID) const {
  return std::ranges::count(list_ClerkCollectionID_ForClerkGuide, birthID) > 0;
}

float ClerkDataComponent::capacity() const {
  return hub().officeData->return_Research_BuffCalcul_tGoods(tGoods::dormitory);
}

// The capacity loses its fraction before the subtraction: 20.9 places and 18 clerks leave 2.
int ClerkDataComponent::get_emptyClerkCount() const {
  return static_cast<int>(capacity()) - static_cast<int>(dic_MyClerk.size());
}

int ClerkDataComponent::return_MythClerkCount() const {
  return static_cast<int>(dic_MyClerk_SortingByGrade.at(tClerkGrade::Myth).size());
}

// Takes the next unused key after the given one and remembers it as the accumulator. Given 7 while
// 8 is in use, it returns 9. After the largest int it goes on from 0, since adding 1 would
// overflow.
int ClerkDataComponent::return_NewCharacterKey(int accumulatedKey) {
  int key = accumulatedKey;
  do {
    key = key == std::numeric_limits<int>::max() ? 0 : key + 1;
  } while (dic_MyClerk.contains(key));
  return dictionaryKey_intAccumulator = key;
}

// The roster and the list by grade must agree, so both are filled here. The guide and the
// promotion lists are left to the caller.
void ClerkDataComponent::own(int key, int birthID, tClerkGrade grade) {
  dic_MyClerk.add(key, {key, birthID, grade, dic_Clerk_Identity.at(birthID).t_KingdomTribe});
  dic_MyClerk_SortingByGrade.at(grade).push_back(key);
}

// The clerk starts at the birth grade of its identity. The caller must call rosterChanged()
// afterwards, which lets a batch of clerks do that once.
int ClerkDataComponent::recruit(int birthID) {
  const tClerkGrade grade = dic_Clerk_Identity.at(birthID).t_BirthGrade;
  const int key = return_NewCharacterKey(dictionaryKey_intAccumulator);
  own(key, birthID, grade);
  // Only a first meeting extends the guide and reports to the quest; a second clerk of the same
  // identity just joins the roster.
  if (!isInGuide(birthID)) {
    list_ClerkCollectionID_ForClerkGuide.push_back(birthID);
    ActiveFalseCategory_UpdateManager::Instance().update_ClerkGuid_NewClerk(birthID);
    reportGuideSize();
  }
  return key;
}

// Passes the full size of the guide, not the increase, so the list must be extended before the
// call.
void ClerkDataComponent::reportGuideSize() const {
  hub().officeData->Quest_Update_AccumulateQuestIndex(
      quest::kClerksMet, static_cast<int>(list_ClerkCollectionID_ForClerkGuide.size()));
}

// Recomputes the promotion lists before it asks for the refresh of the store's clerk list.
void ClerkDataComponent::rosterChanged() {
  Calculator_PromotionCondition();
  ActiveFalseCategory_UpdateManager::Instance().true_update_Storeinfo_ClerkList();
}

void ClerkDataComponent::inApp_AddNewClerk(const std::vector<int>& ClerkBirthID) {
  for (const int birthID : ClerkBirthID) recruit(birthID);
  rosterChanged();
  // An open clerk screen is refreshed directly; otherwise the request goes to the update manager.
  if (UI_ClerkCategoryManager::isOpen()) {
    UI_ClerkCategoryManager::Instance().check_Active_ClerkListScrollView();
  } else {
    ActiveFalseCategory_UpdateManager::Instance().update_clerkList_ClerkManager();
  }
}

// Appends to the list, so identities already in it stay in front.
void ClerkDataComponent::Load_FbClerkGuide(const std::vector<int>& list_ClerkGuid) {
  std::ranges::copy(list_ClerkGuid, std::back_inserter(list_ClerkCollectionID_ForClerkGuide));
}

// Each ability is the grade's base plus the identity's personal share: a base buy amount of 3 and
// a personal 2 give 5. Nothing is stored, so any identity can be asked about at any grade in the
// table, owned or not.
ClerkAbilities ClerkDataComponent::abilitiesAt(int birthID, tClerkGrade grade) const {
  const auto& base = dic_Clerk_GradeAblility.at(grade);
  const auto& personal = dic_Clerk_Identity.at(birthID);
  return {.buyAmount = base.i_BaseAdditionBuyAmount + personal.i_personalityBuyMaxAmountBuff,
          .secondsSaved = base.f_SpeedBuff_Index + personal.f_personalitySpeed,
          .likeAbility = base.f_LikeAblility_Index + personal.f_PersonalityLikeAbilityPercentage,
          .diaTip = base.i_BaseDiaTip + personal.i_PersonalityDiaTip};
}

// Uses the present grade, not the birth grade, so a promoted clerk gets the base of its new grade
// and keeps its personal share.
ClerkAbilities ClerkDataComponent::abilitiesOf(int ClerkID) const {
  const es_ClerkDataForm& clerk = dic_MyClerk.at(ClerkID);
  return abilitiesAt(clerk.i_birthID, clerk.t_ClerkPresentGrade);
}

}  // namespace farshore
