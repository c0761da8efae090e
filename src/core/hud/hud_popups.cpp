// The pop-ups that the HUD opens and closes for the screens.

#include "clerks/promotion/promotion_result.hpp"
#include "clerks/screen/clerk_info.hpp"
#include "core/alerts/alert.hpp"
#include "core/hud/hud_manager.hpp"
#include "core/pause/pause_panel.hpp"
#include "economy/order_sheet/order_sheet.hpp"
#include "economy/storage/disposal_popup.hpp"
#include "kingdom/data/store_data.hpp"
#include "kingdom/town_panel/hire_list.hpp"
#include "kingdom/town_panel/town_panel.hpp"
#include "office/idle_rewards/collect_list.hpp"
#include "office/information/information_manager.hpp"
#include "office/licences/purchase_reward.hpp"
#include "office/quests/quest_alarm.hpp"
#include "office/relics/owned_relic_list.hpp"
#include "office/relics/relic_order_sheet.hpp"
#include "shop/review/review_prompt.hpp"

namespace farshore {
namespace {

// A pop-up is shown before it is filled, since its first showing creates it.
template <class Popup>
Popup& shown(Popup* popup) {
  // The pointer is used unchecked, so the layout must have bound the pop-up before.
  popup->show();
  return *popup;
}

void toggle(Component& popup) { popup.setShown(!popup.isShown()); }

}  // namespace

void UI_FixedManager::btnClick_active_kingdomInfo(tKingdomTribe kingdomNum, int districtNum,
                                                  bool isActiveFromStore, int storeID,
                                                  int /*storeCount*/) {
  // An open panel keeps its present town; a request for another one is dropped until it is closed.
  if (Manager_KingdomInfo->isShown()) return;
  // The store id counts only when the call comes from a store. An id that is not found gives null,
  // which is handled like a store that is not open.
  const class_StoreDataForm* store =
      isActiveFromStore ? storeData->dic_myStoreData.find(storeID) : nullptr;
  // Three cases end in the town's view: a call that is not from a store, an unknown store, and a
  // store that is not open. Only an open store gets the store's view.
  if (store && store->isOpen()) {
    shown(Manager_KingdomInfo).set_StoreInfo(kingdomNum, districtNum, storeID);
  } else {
    shown(Manager_KingdomInfo).set_KingdomInfo(kingdomNum, districtNum);
  }
}

void UI_FixedManager::off_KingdomInfo() {
  // Closes by way of the panel's own button handler, unlike mustOff_KingdomInfo, which hides the
  // node directly.
  if (Manager_KingdomInfo->isShown()) Manager_KingdomInfo->btnClick_inActive_KindomInfo();
}

// The number is that of the screen being left. Going from sales to shop passes 2 and closes the
// panel; going from shop to sales passes 4 and does nothing.
void UI_FixedManager::mustOff_KingdomInfo(int cateCoryNum) {
  if (cateCoryNum != screen::kSales) return;
  Manager_KingdomInfo->hide();
  // The two lists are pop-ups of their own beside the panel, not parts of it, so hiding the panel
  // alone would leave them standing.
  inActive_KindomInfo_UnderCategory();
}

// The two lists take turns: showing one hides the other, so at most one is open after either call.
void UI_FixedManager::Active_ClerkList_forStoreInfo() {
  Component_ClerkList_forStoreInfo->show();
  Component_FSrelicList_forStoreInfo->hide();
}

void UI_FixedManager::Active_FsRelicList_forStoreInfo() {
  Component_FSrelicList_forStoreInfo->show();
  Component_ClerkList_forStoreInfo->hide();
}

void UI_FixedManager::inActive_KindomInfo_UnderCategory() {
  Component_ClerkList_forStoreInfo->hide();
  Component_FSrelicList_forStoreInfo->hide();
}

void UI_FixedManager::On_ItemOrderSheet(int itemID) {
  // A sheet that is already open is filled again with the new item, in contrast to
  // active_DisposalPannel, which ignores a second call.
  shown(Manager_ItemOrderSheet).initialize_OrderSheet_forInfo(itemID);
}

void UI_FixedManager::On_FsRelicOrderSheet(int itemID) {
  shown(Component_FSrelicOrderSheet).set_OrderSheet(itemID);
}

void UI_FixedManager::On_ClerkInfo_inMyClerkList(int clerkID) {
  // Shares its pop-up with On_ClerkInfo_inClerkGuid, so the later of two calls decides what is
  // shown.
  shown(Component_clerkInfo).set_ClerkInfo_InMyClerkList(clerkID);
}

void UI_FixedManager::On_ClerkInfo_inClerkGuid(int clerkBirthID) {
  shown(Component_clerkInfo).set_ClekInfo_InClerkGuide(clerkBirthID);
}

void UI_FixedManager::Off_ClerkInfo() { Component_clerkInfo->hide(); }

void UI_FixedManager::active_InfomationManager(int infoNum) {
  shown(Manager_infomation).active_Infomation(infoNum);
}

void UI_FixedManager::active_DisposalPannel(int storageID) {
  // While the pop-up is open a further call is ignored, so the item in it does not change under
  // the player's finger.
  if (!Component_Disposal->isShown()) shown(Component_Disposal).set_Disposal(storageID);
}

void UI_FixedManager::active_ItemBuyReward(tItemPanelType t_ItemPanelType,
                                           const std::string& itemCost) {
  shown(component_ItemBuyReward).Initialize_ItemBuyReward(t_ItemPanelType, itemCost);
}

void UI_FixedManager::ActiveQuestAlarm(int QuestID) {
  shown(Com_QuestAlarm).set_Initialize(QuestID);
}

void UI_FixedManager::setActive_ClerkPromotionResult(int clerkID) {
  shown(Com_ClerkPromotionResult).set_PromotionResult(clerkID);
}

void UI_FixedManager::activeFalse_ClerkPromotionResult() { Com_ClerkPromotionResult->hide(); }

void UI_FixedManager::active_ReviewPopup() { Component_ReviewPopup->show(); }

void UI_FixedManager::btnClick_OnOff_AutoRewardMiniCategory() {
  // Flips whatever state the list is in, so two calls in a row leave it as it was.
  toggle(*Com_autoRewardMiniCategory);
}

void UI_FixedManager::switch_PausePannel() { toggle(*Component_Pause); }

void UI_FixedManager::active_Alert(int alertMessageNum, bool isIntIndex, int intIndex,
                                   bool isSpriteIndex, const Sprite& spriteIndex, bool isBlack) {
  // This one does not go through shown(): raise() receives the whole message, and showing it is
  // left to the alert.
  Component_Alert->raise(alertMessageNum, isIntIndex, intIndex, isSpriteIndex, spriteIndex,
                         isBlack);
}

}  // namespace farshore
