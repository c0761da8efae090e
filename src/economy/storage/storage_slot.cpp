/*
 * Draws one storage entry and passes button presses on to the screens that act on them.
 * set_StorageItemSlot ties the slot to an entry and redraws all of it; onShown renews the figures,
 * and update_Amount and set_Percentage redraw single parts. The slot remembers the storage ID and
 * looks the entry up afresh for its figures, but it keeps the item ID and buying cost itself, and
 * the margins are worked out from those.
 */
#include "economy/storage/storage_slot.hpp"

#include "core/hub/data_manager.hpp"
#include "core/hud/hud_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/sprites/sprite_registry.hpp"
#include "core/text/numbered_words.hpp"
#include "core/text/string_ex.hpp"
#include "core/text/unit_letters.hpp"
#include "core/view/grey_switch.hpp"
#include "economy/data/item_data.hpp"
#include "economy/data/storage_data.hpp"
#include "economy/market_margin.hpp"
#include "economy/trading_day/sales_manager.hpp"

namespace farshore {
namespace {

// Text numbers within the ui3_StorageItemSlot category, so a changed value picks a different
// caption.
enum Text {
  kDisplay = 0,
  kInStock = 2,
  kMarketPrices = 3,
  kDispose = 4,
  kKeepsFor = 5,
  kOnSale = 6
};
constexpr int kTextAfterDaysLeft = 9;

const auto& storageDataDictionary() { return hub().storageData->dic_StorageItemDatas; }
std::string caption(Text number) { return uiText(tUiCategory::ui3_StorageItemSlot, number); }
// Zero days left already counts as expired; one day left does not.
bool hasExpired(const class_StorageItemForm& entry) { return entry.expirationDate <= 0; }

}  // namespace

void StorageItemSlot::set_Localize() {
  Text_btnLetsDisplay->setText(caption(kDisplay));
  Text_ItemAmountText->setText(caption(kInStock));
  Text_CostByEachKingdoms->setText(caption(kMarketPrices));
  text_btnDisposal->setText(caption(kDispose));
  text_ExpirationDate->setText(caption(kKeepsFor));
  text_SalesKingdom->setText(caption(kOnSale));
  // Kept as a string because showFigures needs it each time it writes the days left.
  date = uiText(tUiCategory::date, kTextAfterDaysLeft);
}

void StorageItemSlot::onShown() {
  // The display button depends on the main category that is active, so it is checked again at each
  // showing.
  Button_LetsDisplay->setEnabled(
      UI_FixedManager::Instance().ActiveCheck_MainCategory(screen::kSales));
  const class_StorageItemForm* entry = storageDataDictionary().find(storageSlotID);
  // A slot not yet bound holds kUnbound, and a reused one may still hold the ID of a removed
  // entry. Without an entry the old figures are left alone.
  if (!entry) return;
  showFigures(*entry);
  constexpr auto kExpired = tItemPanelType::Expiration;
  // Goes one way only: an expired entry turns grey here, but the return to the ordinary look takes
  // a new call of set_StorageItemSlot.
  if (hasExpired(*entry) && t_StorageItemPanelType != kExpired) showAs(kExpired);
}

void StorageItemSlot::set_StorageItemSlot(int storageSlotID, tItemPanelType t_itemPanelType) {
  // Unlike onShown, this needs the entry to exist.
  const class_StorageItemForm& entry = storageDataDictionary().at(storageSlotID);
  this->storageSlotID = storageSlotID;
  itemID = entry.i_ItemID;
  node().setName(fmt::format("Entry{}", storageSlotID));
  text_itemName->setText(hub().itemData->item(itemID).s_Name);
  Image_Item->setSprite(itemPicture(itemID));
  // Expiry wins over the look the caller asked for.
  showAs(hasExpired(entry) ? tItemPanelType::Expiration : t_itemPanelType);
  // Stores buyCost, which set_Percentage reads. In the other order a reused slot would show
  // margins on the cost of its former entry.
  showFigures(entry);
  set_Percentage();
}

void StorageItemSlot::showAs(tItemPanelType look) {
  t_StorageItemPanelType = look;
  const bool expired = look == tItemPanelType::Expiration;
  com_GrayScale->set_GrayScale(expired);
  Component_Image_PanelBase->grey = expired;
  // The two buttons are opposites, so one of them is shown at a time.
  Button_LetsDisplay->setShown(!expired);
  btn_Disposal->setShown(expired);

  // Relic goods have no background of their own.
  const auto& styles = sprites().gr_SlotStyle->dic_gr_StorageStyle;
  Component_Image_PanelBase->setSprite(
      styles.at(styles.contains(look) ? look : tItemPanelType::item));
}

void StorageItemSlot::showFigures(const class_StorageItemForm& entry) {
  buyCost = entry.bigI_BuyCost;
  Text_ItemBuyCost->setText(
      utilClass_GoodsUnitCalculator::calculator_bigintToString_NoPoint_forAbelowDot(buyCost));
  update_Amount();
  Text_ExpirationDateValue->setText(daysText(entry.expirationDate, date));
}

void StorageItemSlot::update_Amount() {
  // Groups the thousands, so 12500 is written as 12,500.
  Text_ItemAmount->setText(
      StringEx::Format("{0:#,0}", storageDataDictionary().at(storageSlotID).i_ProductAmount));
}

void StorageItemSlot::set_Percentage() {
  showMargin(*Text_HumanCost, tKingdomTribe::human, itemID, buyCost, MarginForm::Bare);
  showMargin(*Text_ElfCost, tKingdomTribe::elf, itemID, buyCost, MarginForm::Bare);
  showMargin(*Text_OrcCost, tKingdomTribe::orc, itemID, buyCost, MarginForm::Bare);
  // Markets that are not open have their badge greyed. The human badge has no such switch.
  image_elfTribe->set_GrayScale(!isMarketOpen(tKingdomTribe::elf));
  image_orcTribe->set_GrayScale(!isMarketOpen(tKingdomTribe::orc));
}

void StorageItemSlot::set_SalesKingdom_PannelActive(tKingdomTribe t_KingdomTribe) {
  // Adds a badge without hiding the others, so calls for several tribes add up until
  // set_ActiveOff_SalesKingdomPannel clears them.
  go_SalesKingdom->show();
  switch (t_KingdomTribe) {
    case tKingdomTribe::human: return humanIcon->show();
    case tKingdomTribe::elf: return elfIcon->show();
    // Any tribe other than human and elf gets the orc badge.
    default: return orcIcon->show();
  }
}

void StorageItemSlot::set_ActiveOff_SalesKingdomPannel() {
  for (Image* badge : {humanIcon, elfIcon, orcIcon}) badge->hide();
  go_SalesKingdom->hide();
}

void StorageItemSlot::BtnClick_LetsDisplaying() {
  playEffect(tSoundEffect::btnUiSelect);
  UI_SalesCategoryManager::Instance().set_DisplayStand_forItemDIsplay(storageSlotID);
}

void StorageItemSlot::BtnClick_Panel_Button_ItemInfo() {
  playEffect(tSoundEffect::btnUiSelect);
  // Passes the item ID, where the other two buttons pass the storage ID, so two entries of one
  // item would open the same sheet.
  UI_FixedManager::Instance().On_ItemOrderSheet(itemID);
}

void StorageItemSlot::btnClick_Disposal() {
  playEffect(tSoundEffect::btnUiSelect);
  UI_FixedManager::Instance().active_DisposalPannel(storageSlotID);
}

}  // namespace farshore
