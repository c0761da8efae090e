/*
 * Takes the picks made in the clerk list, keeps them in slots and hands the finished choice to the
 * clerk data. The first pick becomes the main clerk and copies in the rule for its grade, which
 * decides how many of the two material slots are in use; later picks fill those from the left. The
 * promote button comes on when the last slot in use is filled and goes off at a removal or a
 * reset. What a slot holds is kept twice, as an ID here and as isClerkSet in its icon, so the two
 * have to change together.
 */
#include "clerks/promotion/promotion_panel.hpp"

#include <algorithm>

#include "clerks/clerk_texts.hpp"
#include "clerks/data/clerk_data.hpp"
#include "clerks/promotion/promotion_slot.hpp"
#include "clerks/screen/clerk_screen.hpp"
#include "clerks/screen/clerk_tabs.hpp"
#include "core/hub/data_manager.hpp"

namespace farshore {
namespace {

// The list keeps its own check on a picked clerk, so a clerk that leaves a slot, or finds none
// free, has to be unchecked there as well.
void uncheck(int clerkID) {
  UI_ClerkCategoryManager::Instance().set_materialClerkIcon_redCheckReset(clerkID);
}

}  // namespace

// The unit count includes the main clerk: 2 gives one slot, 3 gives both. The clamp turns the
// initial count of 0 into no slots instead of -1, and keeps a larger count inside the array. The
// span views the member array, so writes through it change the real slots.
auto ClerkPromotionConponent::materialSlots() -> std::span<class_pormotionMaterialForm> {
  const int count = std::clamp<int>(promotionNeed_unitCount - 1, 0, array_promotionMaterial.size());
  return std::span(array_promotionMaterial).first(count);
}

// Searching from the left means that a slot emptied by hand is the first to be filled again. Null
// means that every slot in use is taken.
auto ClerkPromotionConponent::firstEmptySlot() -> class_pormotionMaterialForm* {
  for (auto& slot : materialSlots()) {
    if (!slot.iconComponent->isClerkSet) return &slot;
  }
  return nullptr;
}

// The hint is drawn from the main clerk, so mainClerkID, the condition and the material grade must
// be set first. The icon call also clears isClerkSet, which makes the slot count as empty.
void ClerkPromotionConponent::askForMaterial(class_pormotionMaterialForm& slot,
                                             tKingdomTribe tribe) const {
  slot.matieralID = 0;
  slot.iconComponent->show();
  slot.iconComponent->set_PromotionClerkIcon_MaterialInfo(mainClerkID, t_promotionCondition,
                                                          materialGrade, tribe);
}

void ClerkPromotionConponent::set_ClerkPromotionPanel_mainClerk(int mainClerkID,
                                                                tClerkGrade presentGrade,
                                                                tKingdomTribe t_KingdomTribe) {
  // A grade without a rule makes at() throw here, before anything in the panel has changed.
  const auto& rule = hub().clerkData->dic_Clerk_PromotionCondition.at(presentGrade);
  isPromotionMainMaterial = true;
  this->mainClerkID = mainClerkID;
  t_promotionCondition = rule.t_PromotionCondition;
  materialGrade = rule.t_MaterialClerkGrade;
  promotionNeed_unitCount = rule.i_NeedMaterialUnitCount;

  set_PromotionGuidText_SetInActive();
  main_ClerkIcon->show();
  main_ClerkIcon->set_MainClerkIcon(mainClerkID, presentGrade, t_KingdomTribe);
  for (auto& slot : materialSlots()) askForMaterial(slot, t_KingdomTribe);
}

void ClerkPromotionConponent::set_ClerkPromotionPAnel_materialClerk(int materialClerkID) {
  class_pormotionMaterialForm* slot = firstEmptySlot();
  // With no free slot the pick is refused, and the check that the list put on the clerk is taken
  // back.
  if (!slot) return uncheck(materialClerkID);
  slot->matieralID = materialClerkID;
  slot->iconComponent->set_promotionClerIcon_MaterialPortrait(materialClerkID);
  // Under a three-unit rule the first material leaves one slot empty and the button stays off; the
  // second turns it on.
  set_PromotionBtn_Interactable(firstEmptySlot() == nullptr);
}

void ClerkPromotionConponent::reSet_ClerPromotionPanel_fromScrollView(
    int iD, tKingdomTribe t_KingdomTribe) {
  set_PromotionBtn_Interactable(false);
  if (isPromotionMainMaterial && iD == mainClerkID) {
    // The reset unchecks the picked clerks, after which the list drops the marks made for this
    // main clerk and marks the possible main clerks again. It also leaves isClerkSet false
    // everywhere, so the loop below then finds nothing to do.
    reSet_ClerkPromotionPannel();
    auto& screen = UI_ClerkCategoryManager::Instance();
    screen.set_ClearAllBlackPannel();
    screen.set_ablePromotionClerk_Mark();
  }
  for (auto& slot : materialSlots()) {
    if (!slot.iconComponent->isClerkSet || slot.matieralID != iD) continue;
    uncheck(iD);
    askForMaterial(slot, t_KingdomTribe);
  }
}

void ClerkPromotionConponent::reSet_ClerkPromotionPannel() {
  for (auto* icon : {main_ClerkIcon, material_ClerkIcon0, material_ClerkIcon1}) {
    // A slot that only hints carries the main clerk's ID, so isClerkSet decides whether there is a
    // pick to undo. This has to run before forgetChoices, which clears those flags.
    if (icon->isClerkSet) uncheck(icon->clerkID);
    icon->hide();
  }
  forgetChoices();
  uiElement_PromotionClerk->set_promotionGuidText();
  set_PromotionGuidText_setActive();
  set_PromotionBtn_Interactable(false);
  update_AutoPromotionBtn();
}

// Clears the picks but leaves the list's checks and the icons' visibility alone. The main clerk's
// ID and rule keep their old values until the next main clerk overwrites them.
void ClerkPromotionConponent::forgetChoices() {
  isPromotionMainMaterial = false;
  main_ClerkIcon->isClerkSet = false;
  for (auto& slot : array_promotionMaterial) {
    slot.matieralID = 0;
    slot.iconComponent->isClerkSet = false;
  }
}

// Relies on the promote button being on only when the slots in use are filled. A count of 2 uses
// the first material alone; any other count takes the three-unit path with both.
void ClerkPromotionConponent::DoPromotion() {
  ClerkDataComponent& clerks = *hub().clerkData;
  const auto& [first, second] = array_promotionMaterial;
  if (promotionNeed_unitCount == 2) {
    clerks.set_DoPromotionnData_2unit(mainClerkID, first.matieralID);
  } else {
    clerks.set_DoPromotionnData_3unit(mainClerkID, first.matieralID, second.matieralID);
  }
}

void ClerkPromotionConponent::set_PromotionBtn_Interactable(bool interactable) {
  uiElement_PromotionClerk->set_PromotionBtn_Interactable(interactable);
}

void ClerkPromotionConponent::set_PromotionGuidText_setActive() {
  uiElement_PromotionClerk->set_textPromotionGuid_Active();
}

void ClerkPromotionConponent::set_PromotionGuidText_SetInActive() {
  uiElement_PromotionClerk->set_textPromotionGuid_InActive();
}

void ClerkPromotionConponent::update_AutoPromotionBtn() {
  uiElement_PromotionClerk->set_AutoPromotionBtn_Interactable();
}

void UiElement_PromotionClerk::onCreated() {
  text_btnPromotion->setText(clerkText(ClerkText::Promote));
  text_btnAutoPromotion->setText(clerkText(ClerkText::AutoPromote));
}

void UiElement_PromotionClerk::set_AutoPromotionBtn_Interactable() {
  const bool possible = hub().clerkData->isAutoPromotion;
  btn_autoPromotion->setEnabled(possible);
  // This only ever turns the promote button off; turning it on is left to the filling of the
  // slots.
  if (!possible) set_PromotionBtn_Interactable(false);
}

void UiElement_PromotionClerk::set_promotionGuidText() {
  const bool nobody = hub().clerkData->list_MainClerkID_promotionPossible.empty();
  text_promotionGuid->setText(
      clerkText(nobody ? ClerkText::NobodyToPromote : ClerkText::PickToPromote));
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
