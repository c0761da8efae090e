#include "clerks/promotion/promotion_panel.hpp"

#include <algorithm>

#include "clerks/clerk_screen.hpp"
#include "clerks/clerk_tabs.hpp"
#include "clerks/clerk_texts.hpp"
#include "clerks/data/clerk_data.hpp"
#include "clerks/promotion/promotion_slot.hpp"
#include "core/hub/data_manager.hpp"

namespace farshore {
namespace {

void uncheck(int clerkID) { UI_ClerkCategoryManager::Instance().set_materialClerkIcon_redCheckReset(clerkID); }

}  // namespace

bool ClerkPromotionConponent::isPromotionMainMaterial() const { return main_ClerkIcon->clerkID.has_value(); }

PromotionClerkIconComponent* ClerkPromotionConponent::firstEmptySlot() const {
  const Slots slots = materialSlots();
  const auto empty = std::ranges::find_if(slots, [](const auto* slot) { return !slot->clerkID; });
  return empty == slots.end() ? nullptr : *empty;
}

void ClerkPromotionConponent::set_ClerkPromotionPanel_mainClerk(int mainClerkID) {
  const ClerkDataComponent& clerks = *hub().clerkData;
  const auto& rule = clerks.dic_Clerk_PromotionCondition.at(clerks.dic_MyClerk.at(mainClerkID).t_ClerkPresentGrade);
  materialCount = rule.i_NeedMaterialUnitCount == 3 ? 2 : 1;
  set_PromotionGuidText_SetInActive();
  main_ClerkIcon->show();
  main_ClerkIcon->set_MainClerkIcon(mainClerkID);
  for (PromotionClerkIconComponent* slot : materialSlots()) {
    slot->show();
    slot->set_PromotionClerkIcon_MaterialInfo(mainClerkID);
  }
}

void ClerkPromotionConponent::set_ClerkPromotionPAnel_materialClerk(int materialClerkID) {
  PromotionClerkIconComponent* slot = firstEmptySlot();
  if (!slot) return uncheck(materialClerkID);
  slot->set_promotionClerIcon_MaterialPortrait(materialClerkID);
  set_PromotionBtn_Interactable(firstEmptySlot() == nullptr);
}

void ClerkPromotionConponent::reSet_ClerPromotionPanel_fromScrollView(int iD) {
  set_PromotionBtn_Interactable(false);
  if (main_ClerkIcon->clerkID == iD) {
    reSet_ClerkPromotionPannel();
    auto& screen = UI_ClerkCategoryManager::Instance();
    screen.set_ClearAllBlackPannel();
    screen.set_ablePromotionClerk_Mark();
  }
  for (PromotionClerkIconComponent* slot : materialSlots()) {
    if (slot->clerkID != iD) continue;
    uncheck(iD);
    slot->set_PromotionClerkIcon_MaterialInfo(main_ClerkIcon->clerkID.value());
  }
}

void ClerkPromotionConponent::reSet_ClerkPromotionPannel() {
  for (auto* slot : {main_ClerkIcon, array_promotionMaterial[0], array_promotionMaterial[1]}) {
    if (const auto held = std::exchange(slot->clerkID, std::nullopt)) uncheck(*held);
    slot->hide();
  }
  materialCount = 0;
  uiElement_PromotionClerk->set_promotionGuidText();
  set_PromotionGuidText_setActive();
  set_PromotionBtn_Interactable(false);
  update_AutoPromotionBtn();
}

void ClerkPromotionConponent::DoPromotion() {
  ClerkDataComponent& clerks = *hub().clerkData;
  const int main = main_ClerkIcon->clerkID.value();
  const int first = array_promotionMaterial[0]->clerkID.value();
  if (materialCount == 1) return clerks.set_DoPromotionnData_2unit(main, first);
  clerks.set_DoPromotionnData_3unit(main, first, array_promotionMaterial[1]->clerkID.value());
}

void ClerkPromotionConponent::set_PromotionBtn_Interactable(bool interactable) {
  uiElement_PromotionClerk->set_PromotionBtn_Interactable(interactable);
}

void ClerkPromotionConponent::set_PromotionGuidText_setActive() { uiElement_PromotionClerk->set_textPromotionGuid_Active(); }

void ClerkPromotionConponent::set_PromotionGuidText_SetInActive() { uiElement_PromotionClerk->set_textPromotionGuid_InActive(); }

void ClerkPromotionConponent::update_AutoPromotionBtn() { uiElement_PromotionClerk->set_AutoPromotionBtn_Interactable(); }

void UiElement_PromotionClerk::set_AutoPromotionBtn_Interactable() {
  const bool possible = hub().clerkData->isAutoPromotion;
  btn_autoPromotion->setEnabled(possible);
  if (!possible) set_PromotionBtn_Interactable(false);
}

void UiElement_PromotionClerk::set_promotionGuidText() {
  const bool nobody = hub().clerkData->list_MainClerkID_promotionPossible.empty();
  text_promotionGuid->setText(clerkText(nobody ? ClerkText::NobodyToPromote : ClerkText::PickToPromote));
}

void UiElement_PromotionClerk::btnClick_DoPromotion() {
  playEffect(tSoundEffect::promotion);
  parentComponent_ClerkPromotion->DoPromotion();
}

void UiElement_PromotionClerk::btnClisk_ShowAutoPromotionList() {
  UI_ClerkCategoryManager::Instance().Component_ClerkUiElement->active_AutoPromotionClerkPannel();
  playEffect(tSoundEffect::btnUiSelect);
}

}  // namespace farshore
