/*
 * Fills a relic card from the item data and opens the order sheet when the card is tapped.
 * set_Initialize stores the relic's id first, and the count and the tap both work from that stored
 * id, so it has to run before either. The catalogue and storage share the card and differ in the
 * count line and the button's tone.
 */
#include "office/relics/relic_card.hpp"

#include "core/hub/data_manager.hpp"
#include "core/hud/hud_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/text/string_ex.hpp"
#include "core/theme/widgets.hpp"
#include "economy/data/item_data.hpp"
#include "economy/data/storage_data.hpp"
#include "office/relics/relic_look.hpp"

namespace farshore {

void FSrelicSlot::set_Initialize(int itemNum, int fsRelicSlotMadeNum) {
  storageSlotID = itemNum;
  node().setName("Relic" + std::to_string(itemNum));
  if (fsRelicSlotMadeNum == kInCatalogue) Text_ItemCount->hide();
  if (fsRelicSlotMadeNum == kInStorage) {
    Text_ItemCount->show();
    setTone(*priceButton_, Tone::Plain);  // Storage sells nothing.
    update_ItemHaveCount();
  }

  const auto& relic = hub().itemData->dic_FSrelicItem_infoData.at(itemNum);
  Text_ItemName->setText(relic.s_Name);
  Image_Item->setSprite(itemPicture(itemNum));
  Text_Buff->setText(relicEffects(itemNum, ", "));
  Text_FlowerCost->setText(std::to_string(relic.flowerCost));
}

// Rewrites only the count, so a change in the amount owned needs no second set_Initialize.
void FSrelicSlot::update_ItemHaveCount() {
  const auto& held = hub().storageData->dic_FSrelicItem_userHave.at(storageSlotID);
  Text_ItemCount->setText(
      StringEx::Format(uiText(tUiCategory::ui3_Storage, kOwnedCountText), held.i_HaveAmount));
}

void FSrelicSlot::btnClick_FSrelic_ItemOrderSheet() {
  UI_FixedManager::Instance().On_FsRelicOrderSheet(storageSlotID);
}

}  // namespace farshore
