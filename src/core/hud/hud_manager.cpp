/*
 * Switches between the main screens, opens and closes the post box, storage and ranking, and
 * passes changed data on to panels. A panel button first toggles its panel and then lets the
 * resulting state decide whether the day is held. Some changes that a hidden storage screen would
 * miss are noted in ActiveFalseCategory_UpdateManager instead, while the order sheet and the post
 * box are simply skipped when hidden.
 */
#include "core/hud/hud_manager.hpp"

#include "core/alerts/alert.hpp"
#include "core/alerts/badges.hpp"
#include "core/hub/data_manager.hpp"
#include "core/hud/hud_bars.hpp"
#include "core/hud/refresh_book.hpp"
#include "core/shortcuts.hpp"
#include "economy/order_sheet/order_sheet.hpp"
#include "economy/storage/owned_relics.hpp"
#include "economy/storage/storage_screen.hpp"
#include "economy/trading_day/sales_manager.hpp"
#include "kingdom/town_panel/town_panel.hpp"
#include "office/post_box/post_box.hpp"
#include "shop/ranking/ranking_panel.hpp"

namespace farshore {

void UI_FixedManager::onCreated() {
  storeData = hub().storeDataComponent;
  // The layout builds every main screen hidden, so one has to be shown here to start with.
  GO_UI_MainCategory[screen::kSales]->show();
}

// The number must be from 0 to 4, as at() throws for others.
bool UI_FixedManager::ActiveCheck_MainCategory(int mainCategoryNum) const {
  return GO_UI_MainCategory.at(mainCategoryNum)->isShown();
}

// The day is left as it is: the sales screen resumes it when it is shown again.
void UI_FixedManager::Switch_MainCategory(int ActiveTrue_CategoryNum, int ActiveFalse_CategoryNum) {
  // The two numbers must differ: with the same one twice, the hide that follows would undo the
  // show and leave no screen.
  GO_UI_MainCategory.at(ActiveTrue_CategoryNum)->show();
  GO_UI_MainCategory.at(ActiveFalse_CategoryNum)->hide();
  Component_Alert->hide();
  btnClick_OffAllMiniCategory();
  // Gets the screen being left, not the one being entered, since the town panel is closed only on
  // leaving the sales screen.
  mustOff_KingdomInfo(ActiveFalse_CategoryNum);
}

void UI_FixedManager::goTo_Shop_mainCategory() {
  // Takes the same path as a tap on the shop tab instead of switching the screens directly.
  com_UiElement_Fixed->btnClick_bottomCategory(screen::kShop);
}

void UI_FixedManager::InitializeActive_MainCategorys() {
  // Leaves all the screens shown together, so those not wanted have to be hidden afterwards.
  for (Node* mainScreen : GO_UI_MainCategory) mainScreen->show();
}

void UI_FixedManager::btnClick_SwitchPostBox() {
  toggleExclusively(*Go_PostBox);
  // The badge goes out when the post box opens; closing it leaves the badge as it is.
  if (Go_PostBox->isShown()) {
    exclamationManager::Instance().swtich_Off_Exclamation(tExclamation::FixedUi_MailBtn);
  }
  holdDayWhileShown(*Go_PostBox);
  playEffect(tSoundEffect::btnUiSelect);
}

void UI_FixedManager::btnClick_switchStorage() {
  switch_Storage();
  playEffect(tSoundEffect::btnMiniCategory);
  holdDayWhileShown(*Go_Storage);
}

void UI_FixedManager::btnClick_SwitchRanking() {
  switch_Ranking();
  holdDayWhileShown(Com_Ranking->node());
  playEffect(tSoundEffect::btnUiSelect);
}

void UI_FixedManager::switch_Storage() { toggleExclusively(*Go_Storage); }
void UI_FixedManager::switch_Ranking() { toggleExclusively(Com_Ranking->node()); }

// Flips one panel and hides the other two, even when the flip closes the panel. With the storage
// open, a tap on the mail button shows the post box and hides the storage; a second tap leaves all
// three closed.
void UI_FixedManager::toggleExclusively(Node& panel) {
  panel.setShown(!panel.isShown());
  for (Node* other : {Go_PostBox, Go_Storage, &Com_Ranking->node()}) {
    if (other != &panel) other->hide();
  }
}

// Must run after the toggle, because it reads the new state. Asking the one panel is enough:
// toggleExclusively has already hidden the other two. Closing the ranking resumes the day if the
// town panel is shut, and keeps it paused if the town panel is open.
void UI_FixedManager::holdDayWhileShown(const Node& panel) const {
  if (!ActiveCheck_MainCategory(screen::kSales)) return;
  auto& sales = UI_SalesCategoryManager::Instance();
  // The town panel may lie under it, and holds the day too.
  if (panel.isShown() || Manager_KingdomInfo->isShown()) {
    sales.set_Pause();
  } else {
    sales.set_notPause();
  }
  sales.set_t_NowShoppingKingdomTribe_Commun();
}

void UI_FixedManager::mustOff_PostBox() { Go_PostBox->hide(); }
void UI_FixedManager::mustOff_Storage() { Go_Storage->hide(); }
void UI_FixedManager::mustOff_Ranking() { Com_Ranking->hide(); }

void UI_FixedManager::btnClick_OffAllMiniCategory() {
  mustOff_PostBox();
  mustOff_Storage();
  mustOff_Ranking();
}

bool UI_FixedManager::activeCheck_Storage() const { return Manager_Storage->isShown(); }

void UI_FixedManager::update_storage_Amount(int storageID) {
  if (activeCheck_Storage()) Manager_Storage->update_itemAmount(storageID);
}

void UI_FixedManager::update_storageCost() {
  if (activeCheck_Storage()) {
    Manager_Storage->update_priceEarning();
  } else {
    // A single flag stands for all slots, so any number of price changes while hidden lead to one
    // note.
    ActiveFalseCategory_UpdateManager::Instance().update_StorageSlot_PriceAndAmount();
  }
}

void UI_FixedManager::set_removeStorageItem(int storageID) {
  if (activeCheck_Storage()) {
    Manager_Storage->set_RemoveItemSlot(storageID);
  } else {
    // Here the id itself is noted, and a pending note of the same id as a new item is dropped.
    ActiveFalseCategory_UpdateManager::Instance().update_Storage_removeItem_Variable(storageID);
  }
}

void UI_FixedManager::activeCheck_Storage_forUpdateFsRelic(int fsRelicID) {
  if (Manager_Storage->isShownInTree()) Manager_Storage->Com_FsRelic->update_FsRelicSlot(fsRelicID);
}

void UI_FixedManager::update_Storage_ExtendedExpirationDate(int storageID) {
  Manager_Storage->update_Extended_ExpirationDate(storageID);
}

void UI_FixedManager::update_itemOrderSheet_itemAmount(int storageID) {
  // A hidden sheet can be skipped, since On_ItemOrderSheet initializes it again each time it opens
  // one.
  if (Manager_ItemOrderSheet->isShown()) Manager_ItemOrderSheet->update_itemAmtount(storageID);
}

void UI_FixedManager::update_itemOrderSheet_itemCostAndGraph() {
  if (Manager_ItemOrderSheet->isShown()) Manager_ItemOrderSheet->update_itemCostAndGraph();
}

void UI_FixedManager::update_PostBoxCom_AfterItemRecieve() {
  if (Go_PostBox->isShown()) Com_PostBox->update_PostBoxCom_AfterItemRecieve();
}

void UI_FixedManager::update_fixedUi_GoldCoin() { com_UiElement_Fixed->update_GoldCoin(); }
void UI_FixedManager::update_fixedUi_Dia() { com_UiElement_Fixed->update_blueDia(); }
void UI_FixedManager::update_fixedUi_Flower() { com_UiElement_Fixed->update_flower(); }
void UI_FixedManager::update_fixedUi_GoldStorage() { com_UiElement_Fixed->update_StorageAmount(); }

}  // namespace farshore
