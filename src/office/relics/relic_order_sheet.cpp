/*
 * Shows one relic's story and effects and sells it for flowers. set_OrderSheet remembers the
 * relic, and the buy button charges for and delivers that same one, so the sheet must be given a
 * relic before anything is bought from it. Whether the buy button is visible is decided again at
 * each showing.
 */
#include "office/relics/relic_order_sheet.hpp"

#include "core/alerts/alert_numbers.hpp"
#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "core/hud/hud_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/sprites/sprite_registry.hpp"
#include "economy/data/item_data.hpp"
#include "economy/data/storage_data.hpp"
#include "office/relics/relic_look.hpp"

namespace farshore {

namespace {

constexpr int kBuyText = 18;  // In ui_ItemOrderSheet.

}  // namespace

void FSrelicOrderSheetManager::set_Localize() {
  btn_Order->setText(uiText(tUiCategory::ui_ItemOrderSheet, kBuyText));
}

void FSrelicOrderSheetManager::check_oderBtnNeedActive() {
  const UI_FixedManager& hud = UI_FixedManager::Instance();
  // Buying needs the wholesale screen to be active and storage not to be. Otherwise the sheet only
  // informs.
  go_OderBtnGroup->setShown(hud.ActiveCheck_MainCategory(screen::kWholesale) &&
                            !hud.activeCheck_Storage());
  playEffect(tSoundEffect::btnMiniCategory);
}

void FSrelicOrderSheetManager::set_OrderSheet(int itemNum) {
  orderSheetItemID = itemNum;
  const auto& relic = hub().itemData->dic_FSrelicItem_infoData.at(itemNum);
  image_ItemImage->setSprite(itemPicture(itemNum));
  text_ItemName->setText(relic.s_Name);
  text_Explanation->setText(relic.s_Explanation);
  effects_->setText(relicEffects(itemNum, "\n"));
  price_->setText(std::to_string(relic.flowerCost));
}

void FSrelicOrderSheetManager::btnClick_OrderComfirm() {
  playEffect(tSoundEffect::btnUiSelect);
  const GR_Icons& icons = *sprites().gr_icons;
  const int cost = hub().itemData->dic_FSrelicItem_infoData.at(orderSheetItemID).flowerCost;
  // This call takes the flowers, and a false result ends the purchase before anything reaches
  // storage. The sheet then stays open, whereas a completed purchase hides it.
  if (!hub().startingVariableIndexData->abs_Flower_UpdateFixedUi_Top(cost)) {
    return raiseAlert(alert::kFlowersShort, icons.dic_bigGoods.at(tGoods::flower));
  }
  hub().storageData->add_buyFSrelic(orderSheetItemID);
  raiseAlert(alert::kDelivered, icons.dic_miniGoods.at(tGoods::storage));
  hide();
}

void FSrelicOrderSheetManager::btnClick_CloseOrderSheet() {
  playEffect(tSoundEffect::btnBack);
  hide();
}

}  // namespace farshore
