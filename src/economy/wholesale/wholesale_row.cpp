/*
 * Fills a row of the list from an item's data and decides which parts of it show. The row keeps
 * the item's id, by which later calls look the item up again; goods get margins that can be
 * refreshed, other types one fixed cost. A row beyond the player's licence is filled in too but
 * hidden, and gets its background and margins from a later set_ActiveSlot.
 */
#include "economy/wholesale/wholesale_row.hpp"

#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "core/hud/hud_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/sprites/sprite_registry.hpp"
#include "core/text/unit_letters.hpp"
#include "economy/data/item_data.hpp"
#include "economy/goods_widgets.hpp"
#include "economy/market_margin.hpp"

namespace farshore {
namespace {

constexpr int kTextOrder = 0;

// Licences share one style, whatever their own panel type. A type without a style falls back to
// elfVisa, which must therefore be in the table.
const Sprite& backgroundOf(const class_ItemInfoDataForm& item) {
  const auto& styles = sprites().gr_SlotStyle->dic_gr_WssSlotStyle;
  const Sprite* style = styles.find(item.isLicence() ? tItemPanelType::license : item.t_PanelType);
  return style ? *style : styles.at(tItemPanelType::elfVisa);
}

}  // namespace

void WholeSaleStoreItemSlot::onCreated() {
  Text_btnLetsBuy->setText(uiText(tUiCategory::ui2_WholeSaleStoreSlot, kTextOrder));
}

void WholeSaleStoreItemSlot::set_WholeSaleStoreItemSlot(int itemID) {
  const class_ItemInfoDataForm& item = hub().itemData->item(itemID);
  // These fields have to be set before set_ActiveSlot is called below, which reads them for the
  // background and the margins.
  storageSlotID = itemID;
  itemBaseCost = item.bigI_BaseCost;
  t_PanelType = item.t_PanelType;
  node().setName(fmt::format("Item{}", itemID));
  Image_Item->setSprite(itemPicture(itemID));
  Text_ItemName->setText(item.s_Name);

  const bool isGoods = t_PanelType == tItemPanelType::item;
  go_ItemPannel->setShown(isGoods);
  go_LicensePannel->setShown(!isGoods);
  if (!isGoods) Text_LicenseCost->setText(goldText(itemBaseCost));

  if (item.canBeOrderedAt(hub().startingVariableIndexData->tradeLicenseLv)) {
    set_ActiveSlot();
  } else {
    hide();
  }
}

void WholeSaleStoreItemSlot::set_ActiveSlot() {
  image_panelBase->setSprite(backgroundOf(hub().itemData->item(storageSlotID)));
  update_itemCost();
  btn_Buy->setEnabled(true);
}

// The cost of other types was written when the row was filled in, so only goods have anything to
// refresh.
void WholeSaleStoreItemSlot::update_itemCost() {
  if (t_PanelType == tItemPanelType::item) set_ItemCostPercentage();
}

const BigInt& WholeSaleStoreItemSlot::get_LastItemCost(int itemID, tKingdomTribe t_KingdomTribe) {
  return hub().itemData->price(t_KingdomTribe, itemID);
}

void WholeSaleStoreItemSlot::set_ItemCostPercentage() {
  showMargin(*Text_HumanCost, tKingdomTribe::human, storageSlotID, itemBaseCost, MarginForm::Bare);
  showMargin(*Text_ElfCost, tKingdomTribe::elf, storageSlotID, itemBaseCost, MarginForm::Bare);
  showMargin(*Text_OrcCost, tKingdomTribe::orc, storageSlotID, itemBaseCost, MarginForm::Bare);
  // The human market gets no such call: its badge is laid out without a grey switch or a bound
  // coin.
  showMarketState(tKingdomTribe::elf, *grayscale_elfIcon, *image_elfCoin);
  showMarketState(tKingdomTribe::orc, *grayscale_orcIcon, *image_OrcCoin);
}

void WholeSaleStoreItemSlot::BtnClick_Panel_Button_ItemInfo() {
  playEffect(tSoundEffect::btnUiSelect);
  UI_FixedManager::Instance().On_ItemOrderSheet(storageSlotID);
}

}  // namespace farshore
