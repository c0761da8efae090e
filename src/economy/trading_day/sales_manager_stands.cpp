// How the rest of the game reaches the display stands.
#include "core/hud/hud_manager.hpp"
#include "economy/stands/display_stands.hpp"
#include "economy/trading_day/sales_manager.hpp"
#include "economy/trading_day/sales_view.hpp"

namespace farshore {

void UI_SalesCategoryManager::set_On_Storage_forDisplayingItem(tKingdomTribe tribe) {
  UI_FixedManager::Instance().switch_Storage();
  set_Pause();
  // Set last, because onStorage_inSales() resets the kingdom to commun and would wipe the choice
  // if it ran during the opening.
  t_NowShoppingKingdomTribe = tribe;
}

// Two routes lead here. If a stand opened storage, its kingdom is remembered and the item goes
// straight to that stand. If storage was opened by itself, the kingdom is commun, and the stands
// get only the slot to check. The choice is made before storage closes, since closing clears the
// kingdom.
void UI_SalesCategoryManager::set_DisplayStand_forItemDIsplay(int storageSlotID) {
  if (t_NowShoppingKingdomTribe == tKingdomTribe::commun) {
    Component_DisplayStand->check_DisplayStand_ForDisplayingItem(storageSlotID);
  } else {
    Component_DisplayStand->set_DisplayStand_forItemDIsplay(t_NowShoppingKingdomTribe,
                                                            storageSlotID);
  }
  auto& hud = UI_FixedManager::Instance();
  hud.switch_Storage();
  // Storage may have been opened over the town panel, which would hide the stands and the running
  // day.
  hud.off_KingdomInfo();
  // Resumes the day where that is allowed and forgets the kingdom, so that the next item is not
  // sent to the same stand by mistake.
  offStorage_inSales();
}

// Remembers a kingdom whose displayed item was disposed of. Each kingdom is listed once: two
// disposals in one kingdom while the stands are hidden lead to a single stop.
void UI_SalesCategoryManager::add_DisposalItem(tKingdomTribe tribe) {
  auto& emptied = list_Kingdom_isDisplayingDisposalItem;
  if (std::ranges::find(emptied, tribe) == emptied.end()) emptied.push_back(tribe);
  // Storage opens over the stands without hiding them, so no next showing would come to mend them.
  if (Component_DisplayStand->isShownInTree()) check_DisposalItem();
}

void UI_SalesCategoryManager::check_DisposalItem() {
  // The list is emptied before the loop, so a kingdom added during it goes into the fresh list and
  // cannot disturb the iteration.
  for (const tKingdomTribe tribe : std::exchange(list_Kingdom_isDisplayingDisposalItem, {})) {
    // This overload takes a kingdom, whereas set_stopDisplaying() passes a storage ID. The
    // argument's type alone decides between them.
    Component_DisplayStand->set_StopItemDisplaying(tribe);
  }
}

void UI_SalesCategoryManager::set_t_NowShoppingKingdomTribe_Commun() {
  t_NowShoppingKingdomTribe = tKingdomTribe::commun;
}

void UI_SalesCategoryManager::set_DisplayStandInitialize() {
  Component_DisplayStand->initialize_DispalyStand();
}

void UI_SalesCategoryManager::set_InteractionElementPosition(tKingdomTribe tribe,
                                                             const std::vector<Vec2>& storePoints) {
  Component_DisplayStand->set_InteractionElementPosition(tribe, storePoints);
}

void UI_SalesCategoryManager::updateDisplayItemCost() {
  Component_DisplayStand->update_displayItemCost();
}

void UI_SalesCategoryManager::set_stopDisplaying(int storageID) {
  Component_DisplayStand->set_StopItemDisplaying(storageID);
}

void UI_SalesCategoryManager::update_Active_DisplayStand(tKingdomTribe tribe) {
  Component_DisplayStand->update_Active_ItemDisplaySlot(tribe);
}

void UI_SalesCategoryManager::update_ExpirationDate(tKingdomTribe tribe) {
  Component_DisplayStand->update_ExpirationDate(tribe);
}

void UI_SalesCategoryManager::active_VisaBuy(tKingdomTribe tribe) {
  Component_DisplayStand->active_VisaBuyPannel(tribe);
}

// Goes to the view, not to the stands: the view owns the panel and in turn calls the two info
// button methods below.
void UI_SalesCategoryManager::Switch_Panel_btn_exit_ChoseDisplay() {
  Component_UiElement_Sales->Switch_Panel_btn_Exit_ChoseDisplay();
}

// The exit button of the stand choice ends up here, by way of the view.
void UI_SalesCategoryManager::Clear_DisplayStand_WaitingDisplay() {
  Component_DisplayStand->Clear_DisplayStand_WaitingDisplay();
}

// Called when the choice panel closes; its counterpart below is called when the panel opens, so
// the info buttons are off while a stand is being chosen.
void UI_SalesCategoryManager::active_KindomInfoBtn() { Component_DisplayStand->on_KindomInfoBtn(); }

void UI_SalesCategoryManager::inActive_KindomInfoBtn() {
  Component_DisplayStand->off_KindomInfoBtn();
}

void UI_SalesCategoryManager::set_farshoreNews(tKingdomTribe t_Tribe, const std::string& storyID) {
  Component_DisplayStand->set_News(t_Tribe, storyID);
}

}  // namespace farshore
