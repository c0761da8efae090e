/*
 * Fills the tiles that stand for a district's plots: an open store with its level, picture and
 * staff, or a button that sells the store. Both find the store's record by id, so a store needs a
 * record even before it is bought. A tap on an open store switches the panel to its tab, and a tap
 * on the button opens the store if the gold suffices.
 */
#include "kingdom/town_panel/plot_tiles.hpp"

#include "clerks/data/clerk_data.hpp"
#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "core/hud/hud_manager.hpp"
#include "core/sprites/sprite_registry.hpp"
#include "core/text/place_names.hpp"
#include "core/text/string_ex.hpp"
#include "core/text/unit_letters.hpp"
#include "kingdom/data/store_data.hpp"
#include "kingdom/data/store_levels.hpp"
#include "kingdom/town_panel/town_captions.hpp"
#include "kingdom/town_panel/town_panel.hpp"

namespace farshore {

void smallStoreClerkIconSlot::set_ClerkIcon(int clerkID) {
  const es_ClerkDataForm& clerk = hub().clerkData->dic_MyClerk.at(clerkID);
  portrait_.show(clerk.i_birthID, clerk.t_ClerkPresentGrade);
}

void smallStoreSlot::set_SmallStoreSlot(const std::string& storeABC, int storeID) {
  class_StoreDataForm& store = hub().storeDataComponent->dic_myStoreData.at(storeID);
  text_storeNum->setText(StringEx::Format("{0} {1}", storeWord(), storeABC));
  text_Lv->setText(StringEx::Format("Lv.{0}", store.storeLvID));
  picture_.show(store);
  for (int slot = 0; slot < kStaffPerStore; ++slot) {
    smallStoreClerkIconSlot& clerk = *array_ClerkIcon.at(slot);
    // The clerk is looked up only for a taken slot, so whatever id a free slot holds is not used.
    clerk.setShown(store.return_arrayIsWorking(slot));
    if (clerk.isShown()) clerk.set_ClerkIcon(store.arrayClass_StaffData.at(slot).clerkID);
  }
}

void smallStoreSlot::btnClick_switch_storePanel(int switchStoreNum) {
  KingdomInfoManager::Instance().btnClick_changMiniCategory(switchStoreNum);
}

// Tribe, district and level are copied from the record because price() works from these fields.
// The plot number serves only for the letter in the caption.
void storeBuyBtnSlot::set_buyBtn(int store, int storeCount) {
  const class_StoreDataForm& record = hub().storeDataComponent->dic_myStoreData.at(store);
  storeID = store;
  t_Kingdom = record.t_KingdomTribe;
  storeLv = record.storeLvID;
  districtNum = record.districtNum;

  text_buyInfo->setText("+" + townText(TownText::NewStore) + plotLetter(storeCount));
  text_Cost->setText(goldText(price()));
  // For goods other than these two the image keeps its present sprite.
  if (record.t_unLockGoods == tGoods::coin || record.t_unLockGoods == tGoods::dia) {
    image_GoodsImage->setSprite(sprites().gr_icons->dic_miniGoods.at(record.t_unLockGoods));
  }
}

// Reads the cost at the store's own level, while an upgrade on the store page is priced at level +
// 1.
const BigInt& storeBuyBtnSlot::price() const {
  return storeLevel(t_Kingdom, districtNum, storeLv).bI_Cost;
}

// The gold check comes before the panel is closed, so a refused purchase leaves the player where
// they were.
void storeBuyBtnSlot::btnClick_buyStore() {
  playEffect(tSoundEffect::btnUiSelect);
  if (!hub().startingVariableIndexData->abs_GoldCoin_CheckPossible(price())) return;
  UI_FixedManager::Instance().inActive_KindomInfo_UnderCategory();
  hub().storeDataComponent->set_openNewStore(storeID);
}

}  // namespace farshore
