/*
 * Routes the sales screen's orders to the right kingdom's stand. build() creates the stands into
 * go_itemSlot, and initialize_DispalyStand pairs them with the kingdoms in the data. From then on
 * stand() finds a stand by its tribe, so the set-up must come before any other order. Orders about
 * a storage entry ask the kingdom data which kingdoms display it, while orders about a kingdom go
 * straight to its stand. Choosing a stand for a picked entry is a mode that touches every stand
 * and the sales view together.
 */
#include "economy/stands/display_stands.hpp"

#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/view/screen_fitting.hpp"
#include "economy/stands/display_stand.hpp"
#include "economy/trading_day/sales_manager.hpp"
#include "economy/trading_day/sales_view.hpp"
#include "kingdom/data/kingdom_data.hpp"

namespace farshore {

Element UI_DisplayStandComponent::build() {
  Scripted<UI_DisplayStandComponent> self("Stands");
  // Refers to the component's own array, so the addresses bound below stay valid after build()
  // returns.
  auto& slots = self->go_itemSlot;
  return self.with(column({}, each(static_cast<int>(slots.size()), [&slots](int index) {
                            return DisplayItemSlot::build().bind(&slots.at(index)).grow();
                          })));
}

// Tied to showing the stands rather than to the one-time set-up, so the check doesn't depend on
// isInitialize.
void UI_DisplayStandComponent::onShown() {
  UI_SalesCategoryManager::Instance().check_DisposalItem();
}

void UI_DisplayStandComponent::onStarted() { initialize_DispalyStand(); }

void UI_DisplayStandComponent::initialize_DispalyStand() {
  // The flag is set before the work starts, so a second call returns at once, even one made during
  // the set-up. This lets other code call the method ahead of onStarted.
  if (std::exchange(isInitialize, true)) return;
  CanvasScalerManager::Instance().Initialize_CanvasScalerManager();
  for (const tKingdomTribe tribe : hub().kingdomData->dic_KingdomView_and_DisplayData.keys()) {
    // The map's size before the insertion is the index of the next free stand: the first kingdom
    // gets 0, the second 1, the third 2. The order of the keys therefore decides the order from
    // top to bottom, and a fourth kingdom would run past the array.
    dic_DisplayStandSlot.add(tribe, go_itemSlot.at(dic_DisplayStandSlot.size()))->set_Slot(tribe);
  }
}

void UI_DisplayStandComponent::update_displayItemAmount(int storageID) {
  // The loop doesn't stop at the first match, because several kingdoms may display the same entry.
  for (const tKingdomTribe tribe : kKingdoms) {
    if (hub().kingdomData->kingdom(tribe).displays(storageID))
      stand(tribe).update_displayItemAmount();
  }
}

void UI_DisplayStandComponent::set_StopItemDisplaying(int storageID) {
  for (const tKingdomTribe tribe : kKingdoms) {
    // The kingdom data picks the stands, so call this while it still names the entry. If the data
    // were cleared first, no stand would match and the old goods would stay in view.
    if (hub().kingdomData->kingdom(tribe).displays(storageID))
      stand(tribe).set_ItemStopDisplaying();
  }
}

void UI_DisplayStandComponent::set_StopItemDisplaying(tKingdomTribe tribe) {
  // No look at the kingdom data here, so this works even when the data no longer names the entry.
  // The argument's type picks the overload, so don't pass a storage ID where a kingdom is meant.
  stand(tribe).set_ItemStopDisplaying_forDisposal();
}

void UI_DisplayStandComponent::update_displayItemCost() {
  // Goes to every stand, including those with nothing on display, so update_displayItemPrice must
  // cope with an empty one.
  for (const tKingdomTribe tribe : kKingdoms) stand(tribe).update_displayItemPrice();
}

void UI_DisplayStandComponent::update_Active_ItemDisplaySlot(tKingdomTribe tribe) {
  stand(tribe).update_displaySlot();
}

void UI_DisplayStandComponent::update_ExpirationDate(tKingdomTribe tribe) {
  stand(tribe).update_ExpirationDate();
}

void UI_DisplayStandComponent::set_DisplayStand_forItemDIsplay(tKingdomTribe tribe, int storageID) {
  stand(tribe).set_ItemOnDisplay(storageID);
}

void UI_DisplayStandComponent::active_VisaBuyPannel(tKingdomTribe tribe) {
  stand(tribe).active_VisaBuy();
}

void UI_DisplayStandComponent::set_News(tKingdomTribe t_kingdomTribe, const std::string& newsID) {
  stand(t_kingdomTribe).set_NewsContent(newsID);
}

// Starts the choice, or changes the entry during one. Picking entry 7 and then entry 9 sends 9 to
// every stand as the waiting entry.
void UI_DisplayStandComponent::check_DisplayStand_ForDisplayingItem(int storageID) {
  for (const tKingdomTribe tribe : kKingdoms) {
    // Only a kingdom with goods on display has something to swap, so the others don't get the
    // change button.
    if (hub().kingdomData->kingdom(tribe).b_isDisplaying) stand(tribe).set_On_ChangeDisplayButton();
    stand(tribe).set_waitingDisplay(true, storageID);
  }
  // The same call both enters and leaves the choice, so it is made only when the mode is off.
  // Without the test, a second pick would switch the mode off again.
  if (!salesView().isChoosingStand()) salesView().Switch_Panel_btn_Exit_ChoseDisplay();
}

// Undoes the start of a choice on every stand, whether or not it displays anything. The test at
// the end mirrors the one above, so clearing when no choice is open doesn't open one.
void UI_DisplayStandComponent::Clear_DisplayStand_WaitingDisplay() {
  for (const tKingdomTribe tribe : kKingdoms) {
    stand(tribe).set_waitingDisplay(false, 0);
    stand(tribe).reSet_all_ChangeDisplayButton();
  }
  if (salesView().isChoosingStand()) salesView().Switch_Panel_btn_Exit_ChoseDisplay();
}

// Works on all kingdoms at once, as a choice does, so the pagers don't end up in different states.
void UI_DisplayStandComponent::on_KindomInfoBtn() {
  for (const tKingdomTribe tribe : kKingdoms) stand(tribe).showKingdomInfoButton(true);
}

void UI_DisplayStandComponent::off_KindomInfoBtn() {
  for (const tKingdomTribe tribe : kKingdoms) stand(tribe).showKingdomInfoButton(false);
}

// From here down the orders pass through the stand to its bars and balloons. Nothing is checked or
// stored on the way, so the caller must give a kingdom that the set-up has filed.
void UI_DisplayStandComponent::set_InteractionElementPosition(
    tKingdomTribe tribe, const std::vector<Vec2>& v3a_storeStartPoints) {
  stand(tribe).set_InteractionElementPosition(v3a_storeStartPoints);
}

void UI_DisplayStandComponent::set_activePersuadingBar(tKingdomTribe tribe, int lineNum,
                                                       bool b_CoolTrade, float persuadingSec) {
  stand(tribe).set_activePersuadeBar(lineNum, b_CoolTrade, persuadingSec);
}

void UI_DisplayStandComponent::Off_PersuadingBar_changeDistrict(tKingdomTribe tribe, int lineNum) {
  stand(tribe).Off_PersuadingBar_changeDistrict(lineNum);
}

void UI_DisplayStandComponent::On_PersuadingBar_changeDistrict(tKingdomTribe tribe, int lineNum,
                                                               bool b_CoolTrade, float MaxSec,
                                                               float remainPersuadingSec) {
  // Full length first, time left second, in the same order as the stand expects.
  stand(tribe).On_PersuadingBar_changeDistrict(lineNum, b_CoolTrade, MaxSec, remainPersuadingSec);
}

void UI_DisplayStandComponent::set_dialogueBalloon_noClerk_orNoItem(tKingdomTribe tribe,
                                                                    int lineNum, bool isClerk,
                                                                    bool isItem,
                                                                    float balloonContinueTime) {
  stand(tribe).set_dialogueBalloon_noClerk_orNoItem(lineNum, isClerk, isItem, balloonContinueTime);
}

void UI_DisplayStandComponent::set_dialogueBalloon_buyingItemReaction(tKingdomTribe tribe,
                                                                      int lineNum,
                                                                      float balloonContinueTime,
                                                                      int amount, int itemID) {
  stand(tribe).set_dialogueBalloon_buyingItemReaction(lineNum, balloonContinueTime, amount, itemID);
}

void UI_DisplayStandComponent::Off_DialogueBalloon_changeDistrict(tKingdomTribe tribe,
                                                                  int lineNum) {
  stand(tribe).Off_DialogueBalloon_changeDistrict(lineNum);
}

void UI_DisplayStandComponent::On_DialogueBalloon_changeDistrict_buyingItemReaction(
    tKingdomTribe tribe, int lineNum, float balloonContinueTime, int amount, int itemID) {
  // The duration precedes the amount and the item ID, unlike the no-clerk version below, where it
  // comes last.
  stand(tribe).On_DialogueBalloon_changeDistrict_buyingItemReaction(lineNum, balloonContinueTime,
                                                                    amount, itemID);
}

void UI_DisplayStandComponent::On_DialogueBalloon_changeDistrict_noClerk_orNoItem(
    tKingdomTribe tribe, int lineNum, bool isClerk, bool isItem, float balloonContinueTime) {
  stand(tribe).On_DialogueBalloon_changeDistrict_noClerk_orNoItem(lineNum, isClerk, isItem,
                                                                  balloonContinueTime);
}

void UI_DisplayStandComponent::set_MakingGoodsBalloon(
    tKingdomTribe tribe, int lineID, const class_Return_BuyItemResult& retrun_BuyItemResult) {
  // The sale is handed down by reference, so this layer makes no copy of it.
  stand(tribe).set_GoodsBalloon(lineID, retrun_BuyItemResult);
}

// Takes no line, unlike the Off_ calls above, so one call serves the whole kingdom when the
// district changes.
void UI_DisplayStandComponent::off_GoodsBalloon_DistrictChange(tKingdomTribe tribe) {
  stand(tribe).off_GoodsBalloon_DistrictChange();
}

}  // namespace farshore
