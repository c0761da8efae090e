/*
 * Drives one relic cell through three looks: an empty place in a store, a relic placed there, or
 * an entry in the list of owned relics. setLook decides which parts show, and showRelic remembers
 * the relic that the buttons later act on. Selecting and removing both go through
 * KingdomInfoManager, while adding opens the list to pick from.
 */
#include "office/relics/relic_cell.hpp"

#include "core/hub/data_manager.hpp"
#include "core/hud/hud_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/text/string_ex.hpp"
#include "economy/data/item_data.hpp"
#include "economy/data/storage_data.hpp"
#include "kingdom/town_panel/town_panel.hpp"
#include "office/relics/relic_look.hpp"

namespace farshore {

// Each change of look starts unblocked. set_Update_FsRelicListSlot is what shows the block again,
// so in the list it must run after set_FSrelicListSlot, which also stores the id it reads.
void prefab_FSrelicSlot::setLook(Look look) {
  GO_FsRelic->setShown(look != Look::Empty);
  Go_AddRelicBtn->setShown(look == Look::Empty);
  Go_exitBtn->setShown(look == Look::Placed);
  Go_SelectRelicBtn->setShown(look == Look::Listed);
  countTag_->setShown(look == Look::Listed);
  Go_Block->hide();
}

void prefab_FSrelicSlot::showRelic(int relicID) {
  nowDisplayItemID = relicID;
  image_Item->setSprite(itemPicture(relicID));
}

void prefab_FSrelicSlot::set_FSrelicListSlot(int fsRelicID) {
  node().setName("Relic" + std::to_string(fsRelicID));
  setLook(Look::Listed);
  showRelic(fsRelicID);
  name_->setText(hub().itemData->dic_FSrelicItem_infoData.at(fsRelicID).s_Name);
  effects_->setText(relicEffects(fsRelicID, "\n"));
}

void prefab_FSrelicSlot::set_Update_FsRelicListSlot() {
  const auto& held = hub().storageData->dic_FSrelicItem_userHave.at(nowDisplayItemID);
  text_ItemCount->setText(StringEx::Format("{0} / {1}", held.i_UseAmount, held.i_HaveAmount));
  // The entry is blocked once all owned copies are in use: 2 / 2 is blocked and 1 / 2 is not.
  Go_Block->setShown(held.i_UseAmount >= held.i_HaveAmount);
}

void prefab_FSrelicSlot::btnClick_SelectRelic() {
  KingdomInfoManager::Instance().addFsRelic_toStore(nowDisplayItemID);
  playEffect(tSoundEffect::btnMiniCategory);
}

void prefab_FSrelicSlot::set_StoreInfoFsrelicSlot(bool isFSrelic, int storeID, int itemID) {
  setLook(isFSrelic ? Look::Placed : Look::Empty);
  if (!isFSrelic) return;
  nowActiveStoreID = storeID;
  showRelic(itemID);
}

void prefab_FSrelicSlot::btnClick_AddFsRelic() {
  UI_FixedManager::Instance().Active_FsRelicList_forStoreInfo();
  playEffect(tSoundEffect::btnMiniCategory);
}

void prefab_FSrelicSlot::btnClick_Fired_FsRelic() {
  playEffect(tSoundEffect::btnBack);
  // Only the look changes here. Both ids survive, so the call below can still name the store and
  // the relic.
  setLook(Look::Empty);
  KingdomInfoManager::Instance().absFsRelic_toStore(nowActiveStoreID, nowDisplayItemID);
}

}  // namespace farshore
