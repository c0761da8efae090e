/*
 * Keeps a map from storage ID to the slot that shows the entry, and brings it in line with the
 * stored entries. Creation makes the first slots; each showing then settles what the shared book
 * has noted, first additions, then prices, then removals, and clears each note once it is used. On
 * the way the IDs pass through four pending lists. Goods get their slots at once and may reuse a
 * sleeping one, while relic entries can wait in their list until the relic tab is opened.
 */
#include "economy/storage/storage_screen.hpp"

#include <algorithm>
#include <utility>

#include "core/hub/data_manager.hpp"
#include "core/hud/refresh_book.hpp"
#include "core/shortcuts.hpp"
#include "economy/data/item_data.hpp"
#include "economy/data/storage_data.hpp"
#include "economy/storage/storage_slot.hpp"
#include "kingdom/data/kingdom_data.hpp"
#include "office/tutorials/tutorial_data_component.hpp"
#include "office/tutorials/tutorial_manager.hpp"

namespace farshore {
namespace {

ActiveFalseCategory_UpdateManager& book() { return ActiveFalseCategory_UpdateManager::Instance(); }
const auto& entries() { return hub().storageData->dic_StorageItemDatas; }
tItemPanelType panelTypeOf(int itemID) { return hub().itemData->item(itemID).t_PanelType; }
bool isGoods(int itemID) { return panelTypeOf(itemID) == tItemPanelType::item; }

}  // namespace

void UI_StorageManager::onCreated() {
  dic_transform_ScrollView = {{tItemPanelType::item, GO_ItemScrollView},
                              {tItemPanelType::FarshoreRelic, GO_RelicScrollView}};
  dic_transform_ScrollViewContent = {{tItemPanelType::item, GO_ItemScrollView_Content},
                                     {tItemPanelType::FarshoreRelic, GO_RelicScrollView_Content}};
  // Looks up both maps filled above, so it has to come after them.
  set_Storage();
}

void UI_StorageManager::onShown() {
  settleAdditions();
  settlePrices();
  settleRemovals();
  if (!hub().tutorialData->tutorialEndcheck) {
    TutorialManager::Instance().chekc_Tutorial(tUiCategory::ui3_Storage);
  }
  // The badges and the empty note are worked out from the slot map, so they come after the slots
  // have been added and removed.
  check_Isdisplaying();
  showEmptyNote();
}

void UI_StorageManager::set_Storage() {
  // The exchange returns the old flag and sets it in one step, so the first call goes on and later
  // ones stop here.
  if (std::exchange(isInitialize, true)) return;
  for (const auto& [storageID, entry] : entries()) {
    const tItemPanelType view = panelTypeOf(entry.i_ItemID);
    // A relic entry whose view is hidden gets no slot yet. Its ID waits in the list for
    // check_RelicUpdate, which the relic tab calls when it is opened.
    if (dic_transform_ScrollView.at(view)->isShown()) {
      assignSlot(newSlot(view), storageID, view);
    } else {
      List_UpdateRelicID.push_back(storageID);
    }
  }
}

void UI_StorageManager::settleAdditions() {
  for (const int storageID : book().list_New_PhurchaseItemID) {
    // An ID that was booked but whose entry has gone since then is dropped without a slot.
    if (const auto* entry = entries().find(storageID)) {
      (isGoods(entry->i_ItemID) ? List_UpdateItemID : List_UpdateRelicID).push_back(storageID);
    }
  }
  // Gives slots to the goods alone; the relic IDs sorted out above stay in their list.
  check_ItemUpdate();
  book().Initialize_Storage_NewItem_Variable();
}

void UI_StorageManager::settlePrices() {
  if (!book().b_Update_Storage_Price) return;
  for (const auto& [storageID, slot] : dic_StorageSlot) slot->update_cost();
  book().Initialize_StorageSlot_PriceAndAmount_Variable();
}

void UI_StorageManager::settleRemovals() {
  const std::vector<int>& removed = book().list_reMove_storageID;
  for (std::size_t position = 0; position < removed.size(); ++position) {
    const int storageID = removed[position];
    // Goods and relics are told apart by the slot's own itemID, which still works when the storage
    // entry is already gone.
    if (const auto* slot = dic_StorageSlot.find(storageID)) {
      (isGoods((*slot)->itemID) ? List_RemoveItemID : List_RemoveRelicID).push_back(storageID);
    } else {
      // Reached, for example, by a relic that was still waiting for a slot, or by an entry whose
      // slot set_RemoveItemSlot has already put to sleep.
      logInfo(fmt::format("list_reMove_storageID error : {}, {}", position, storageID));
    }
  }
  check_removeItem();
  check_removeRelic();
  book().Initialize_Storage_removeItem_Variable();
}

void UI_StorageManager::check_ItemUpdate() {
  // Takes the whole list and leaves an empty one behind, so an ID is not worked through twice. IDs
  // that already have a slot, or no longer have an entry, are skipped.
  for (const int storageID : std::exchange(List_UpdateItemID, {})) {
    if (dic_StorageSlot.contains(storageID) || !entries().contains(storageID)) continue;
    assignSlot(idleOrNewGoodsSlot(), storageID, tItemPanelType::item);
  }
}

void UI_StorageManager::check_RelicUpdate() {
  constexpr auto kView = tItemPanelType::FarshoreRelic;
  for (const int storageID : std::exchange(List_UpdateRelicID, {})) {
    if (!entries().contains(storageID)) continue;
    // A relic that already has a slot only gets its margins redrawn; adding it again would put two
    // slots on one entry.
    if (const auto* slot = dic_StorageSlot.find(storageID)) {
      (*slot)->update_cost();
    } else {
      assignSlot(newSlot(kView), storageID, kView);
    }
  }
  // Opening the tab does not run onShown, so the new slots get their sale badges here.
  check_Isdisplaying();
}

void UI_StorageManager::check_removeItem() { destroySlots(List_RemoveItemID); }
void UI_StorageManager::check_removeRelic() { destroySlots(List_RemoveRelicID); }

void UI_StorageManager::check_Isdisplaying() {
  // Clears the badges first, because showing one does not hide the others. An entry on sale in two
  // kingdoms ends up with two badges.
  for (const auto& [storageID, slot] : dic_StorageSlot) slot->set_ActiveOff_SalesKingdomPannel();
  for (const auto& [tribe, kingdom] : hub().kingdomData->dic_KingdomView_and_DisplayData) {
    const auto* slot = dic_StorageSlot.find(kingdom.storageID);
    if (slot && kingdom.b_isDisplaying) (*slot)->set_SalesKingdom_PannelActive(tribe);
  }
}

void UI_StorageManager::update_itemAmount(int storageID) {
  if (const auto* slot = dic_StorageSlot.find(storageID)) (*slot)->update_Amount();
}

void UI_StorageManager::update_priceEarning() {
  for (const auto& [storageID, slot] : dic_StorageSlot) {
    if (slot->isShown()) slot->update_cost();
  }
}

void UI_StorageManager::set_RemoveItemSlot(int storageID) {
  const auto* slot = dic_StorageSlot.find(storageID);
  if (!slot) return;
  // The slot is hidden and kept for idleOrNewGoodsSlot instead of being destroyed. The found
  // pointer leads into the map, so it is used before the erase.
  list_SleepStorageSlot.push_back(*slot);
  (*slot)->hide();
  dic_StorageSlot.erase(storageID);
  showEmptyNote();
}

// Binding the slot again re-reads the days left, so an entry that had expired and now has days
// again loses its grey look and gets its display button back.
void UI_StorageManager::update_Extended_ExpirationDate(int storageID) {
  if (const auto* slot = dic_StorageSlot.find(storageID)) {
    (*slot)->set_StorageItemSlot(storageID, tItemPanelType::item);
  }
}

StorageItemSlot& UI_StorageManager::newSlot(tItemPanelType view) {
  return mount<StorageItemSlot>(*dic_transform_ScrollViewContent.at(view),
                                prefab_StorageItemSlot());
}

StorageItemSlot& UI_StorageManager::idleOrNewGoodsSlot() {
  if (list_SleepStorageSlot.empty()) return newSlot(tItemPanelType::item);
  StorageItemSlot& slot = *list_SleepStorageSlot.front();
  list_SleepStorageSlot.erase(list_SleepStorageSlot.begin());
  // A sleeping slot may have come from the relic view, so it is moved to the goods column before
  // it is shown.
  slot.node().moveTo(*GO_ItemScrollView_Content);
  slot.show();
  return slot;
}

void UI_StorageManager::assignSlot(StorageItemSlot& slot, int storageID, tItemPanelType view) {
  dic_StorageSlot.add(storageID, &slot);
  slot.set_StorageItemSlot(storageID, view);
}

void UI_StorageManager::destroySlots(std::vector<int>& storageIDs) {
  // Empties the caller's list through the reference. The map entry goes together with the node, so
  // no pointer to a destroyed slot stays behind.
  for (const int storageID : std::exchange(storageIDs, {})) {
    if (const auto* slot = dic_StorageSlot.find(storageID)) (*slot)->node().destroy();
    dic_StorageSlot.erase(storageID);
  }
}

void UI_StorageManager::showEmptyNote() {
  // Looks at goods only: with three relic slots and no goods the note is shown, as it is with an
  // empty map.
  emptyNote->setShown(std::ranges::none_of(
      dic_StorageSlot, [](const auto& inUse) { return isGoods(inUse.second->itemID); }));
}

}  // namespace farshore
