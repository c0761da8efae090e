/*
 * Shows one plot of a kingdom: the vacant lot, or the building of the store that stands there with
 * its clerks and goods. Initialize_StoreSkin is the way in for a new store, another district and
 * an upgrade alike. It clears the plot, takes the store's ID and level from the data, and then
 * shows a building that is made once per level and kept. nowActiveStoreID and StoreLv together
 * decide which building counts as the standing one, and a press on the plot passes that ID to the
 * kingdom.
 */
#include "kingdom/scenery/store_plot.hpp"

#include "clerks/data/clerk_data.hpp"
#include "core/data/tuning.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/sprites/sprite_registry.hpp"
#include "economy/data/storage_data.hpp"
#include "kingdom/data/kingdom_data.hpp"
#include "kingdom/data/store_data.hpp"
#include "kingdom/guests/kingdom_simulation.hpp"
#include "kingdom/scenery/store_building.hpp"
#include "kingdom/view/street.hpp"
#include "platform/ui/box_collider.hpp"

namespace farshore {

Element storeSkin::build(int plot) {
  Scripted<storeSkin> self(fmt::format("Plot{}", plot + 1));
  self->storeCount = plot;
  self.node().add<BoxCollider>(street::extent(128, 130), street::offset(0, -62)).order =
      street::kPlotTap;
  return self.carrying<storeColliderCtrl>().with(
      street::picture("VacantLot", {.pivot = {0.5F, 0.9F}}, loadSprite("Sprite/Street/vacantLot"))
          .bind(&self->vacantLot_));
}

void storeSkin::onCreated() { Com_parent_Kingdom = node().findInParents<kingdomComponent>(); }

void storeSkin::Initialize_StoreSkin(int storeID) {
  const class_StoreDataForm& store = hub().storeDataComponent->dic_myStoreData.at(storeID);
  // Has to come before the ID and level change, since building() finds the old store through them.
  // With StoreLv already raised from 1 to 2, it would look for level 2 and the level 1 building
  // would stay up.
  vacate();
  nowActiveStoreID = storeID;
  StoreLv = store.storeLvID;
  // The level alone is the key, although the building also depends on the tribe, so a plot has to
  // stay with one kingdom.
  if (!dic_SotreSkin_byLV.contains(StoreLv)) {
    dic_SotreSkin_byLV.add(
        StoreLv, &mount<prefab_Store>(node(), prefab_Store::build(store.t_KingdomTribe, StoreLv)));
  }
  // vacate() above brings the vacant lot up in an open kingdom, so it is hidden again here.
  vacantLot_->hide();
  building()->show();
  set_update_Clerk(storeID);
  showStandGoods(store.t_KingdomTribe);
}

void storeSkin::vacate() {
  if (prefab_Store* standing = building()) standing->hide();
  // In a kingdom that isn't open, the plot shows neither a building nor the lot.
  vacantLot_->setShown(Com_parent_Kingdom->isOpen());
  nowActiveStoreID = kNoStore;
}

prefab_Store* storeSkin::building() const {
  return nowActiveStoreID == kNoStore ? nullptr : dic_SotreSkin_byLV.at(StoreLv);
}

void storeSkin::set_update_Clerk(int storeID) {
  // onShown passes the ID of an empty plot too, and that ends here. For any other ID a building
  // must be standing, because its portraits are used below.
  if (storeID == kNoStore) return;
  class_StoreDataForm& store = hub().storeDataComponent->dic_myStoreData.at(storeID);
  for (int slot = 0; slot < kStaffPerStore; ++slot) {
    SpriteRenderer& portrait = *building()->array_ClerkSprite.at(slot);
    if (store.return_arrayIsWorking(slot)) {
      const auto& clerk =
          hub().clerkData->dic_MyClerk.at(store.arrayClass_StaffData.at(slot).clerkID);
      street::showPicture(portrait, sprites().gr_Clerk->Dic_ClerkSprite.at(clerk.i_birthID));
    } else {
      portrait.hide();
    }
  }
}

void storeSkin::showStandGoods(tKingdomTribe tribe) {
  const auto& kingdom = hub().kingdomData->kingdom(tribe);
  // The goods on show belong to the kingdom, not to the store, so a building just brought up has
  // to catch up with the current display.
  if (!kingdom.b_isDisplaying) return set_InactiveSalesItem();
  if (const auto* entry = hub().storageData->dic_StorageItemDatas.find(kingdom.storageID)) {
    set_StoreSalesItem(entry->i_ItemID);
  }
}

void storeSkin::set_StoreSalesItem(int itemID) {
  if (!building()) return;
  const Sprite& picture = itemPicture(itemID);
  for (SpriteRenderer* good : building()->array_ItemSprite) street::showPicture(*good, picture);
}

void storeSkin::set_InactiveSalesItem() {
  if (!building()) return;
  for (SpriteRenderer* good : building()->array_ItemSprite) good->hide();
}

void storeSkin::active_KingdomInfo() const {
  // The plot's number goes out counted from 1, so plot 0 is sent as 1. On an empty plot the ID
  // sent is kNoStore.
  Com_parent_Kingdom->Active_kingdomInfo(nowActiveStoreID, storeCount + 1);
}

void storeColliderCtrl::onCreated() {
  com_StoreSkin = &node().get<storeSkin>();
  node().get<BoxCollider>().onPointerDown = [this] {
    // The pause is read at the moment of the press, so the handler can stay attached throughout.
    if (Singletone::Instance().isNotPause) com_StoreSkin->active_KingdomInfo();
  };
}

}  // namespace farshore
