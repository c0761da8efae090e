/*
 * Runs the order pop-up for one catalogue item, from paging between trend, markets and calculator
 * to the final purchase. The item number stored by initialize_OrderSheet_forInfo is what later
 * steps work on, mostly through item(). Both ways to the calculator pass through
 * switchWithCalculator, which also sets the itemType that placeOrder branches on. Goods end up in
 * storage and licences raise the trade level; either way the sheet closes on success and stays
 * open on failure.
 */
#include "economy/order_sheet/order_sheet.hpp"

#include "core/alerts/alert_numbers.hpp"
#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "core/hud/hud_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/sprites/sprite_registry.hpp"
#include "core/text/string_ex.hpp"
#include "economy/data/item_data.hpp"
#include "economy/data/storage_data.hpp"
#include "economy/order_sheet/calculator_page.hpp"
#include "economy/order_sheet/market_page.hpp"
#include "economy/order_sheet/price_chart.hpp"
#include "economy/order_sheet/trend_page.hpp"
#include "economy/trading_day/sales_manager.hpp"
#include "economy/wholesale/wholesale_screen.hpp"

namespace farshore {
namespace {

constexpr float kPopInSeconds = 0.3F;

bool isOnSalesScreen() {
  return UI_FixedManager::Instance().ActiveCheck_MainCategory(screen::kSales);
}

}  // namespace

const class_ItemInfoDataForm& ItemOrderSheetManager::item() const {
  return hub().itemData->item(orderSheetItemID);
}

void ItemOrderSheetManager::onShown() {
  // Here commun means that no market is picked yet, which keeps traded goods from going on to the
  // calculator.
  choiceKingdom = tKingdomTribe::commun;
  popIn(*GO_PannelGroup, kPopInSeconds);
}

void ItemOrderSheetManager::initialize_OrderSheet_forInfo(int itemID) {
  // Stored first, because update_itemCostAndGraph and item() below read the member and not the
  // parameter.
  orderSheetItemID = itemID;
  component_ItemTrend->show();
  component_ChoiceKingdom->hide();
  component_Calculator->hide();
  set_ItemInfo(itemID);
  update_itemCostAndGraph();
  // The sheet opens for an item above the player's trade licence level too, but its order button
  // is then disabled.
  btn_Order->setEnabled(item().canBeOrderedAt(hub().startingVariableIndexData->tradeLicenseLv));
}

void ItemOrderSheetManager::set_ItemInfo(int itemID) {
  const class_ItemInfoDataForm& info = hub().itemData->item(itemID);
  image_ItemImage->setSprite(itemPicture(itemID));
  text_ItemName->setText(info.s_Name);
  text_Explanation->setText(withLineBreaks(info.s_Explanation));
}

void ItemOrderSheetManager::update_itemCostAndGraph() {
  component_ItemTrend->set_ItemTrend(orderSheetItemID);
  component_Chart->update_Chart(orderSheetItemID);
}

// The sales screen is paused only if it is the active main screen; on other screens this and
// set_NotPause do nothing.
void ItemOrderSheetManager::set_Pause() {
  if (isOnSalesScreen()) UI_SalesCategoryManager::Instance().set_Pause();
}

void ItemOrderSheetManager::set_NotPause() {
  if (isOnSalesScreen()) UI_SalesCategoryManager::Instance().set_notPause();
}

void ItemOrderSheetManager::BtnClick_OffItemOderSheet() {
  hide();
  playEffect(tSoundEffect::btnBack);
}

void ItemOrderSheetManager::BtnClick_Switch_TrendToChoseKingdom() {
  // Read before the pages are toggled, so one handler serves both directions: trend to markets
  // pauses sales, markets to trend resumes them.
  const bool forward = component_ItemTrend->isShown();
  component_ItemTrend->setShown(!forward);
  component_ChoiceKingdom->setShown(forward);
  if (forward) {
    set_Pause();
  } else {
    set_NotPause();
  }
  // Cleared in both directions, so a market picked earlier must be picked again after going back.
  choiceKingdom = tKingdomTribe::commun;
  playEffect(tSoundEffect::btnUiSelect);
}

void ItemOrderSheetManager::BtnClick_Switch_ChoseKingdomToCalculator() {
  // For traded goods the step onward needs a picked market; stepping back from the calculator does
  // not.
  switchWithCalculator(*component_ChoiceKingdom, choiceKingdom != tKingdomTribe::commun);
}

void ItemOrderSheetManager::btnClici_Switch_TrendToCalculator() {
  switchWithCalculator(*component_ItemTrend, true);
}

// Only goods have an amount to choose: for anything else, going on is buying.
void ItemOrderSheetManager::switchWithCalculator(Component& page, bool mayGoOn) {
  // Must be set before the confirmation below, since placeOrder chooses by itemType and would
  // otherwise act on the type of an earlier item.
  itemType = item().t_PanelType;
  if (!item().isTraded()) {
    BtnClick_Calculator_OrderConfirm();
  } else if (!page.isShown()) {
    // A hidden page means that the calculator is in front, so the same button now leads back.
    page.show();
    component_Calculator->hide();
  } else if (mayGoOn) {
    page.hide();
    component_Calculator->show();
    component_Calculator->Initialize_Calculator(orderSheetItemID);
  }
  playEffect(tSoundEffect::btnUiSelect);
}

void ItemOrderSheetManager::pickMarket(tKingdomTribe market) {
  choiceKingdom = market;
  component_ChoiceKingdom->set_KindomButtonSlect(market);
  playEffect(tSoundEffect::btnUiSelect);
}

// Sales resume whether or not the order succeeds. After a successful order, a replacement number
// other than 0 makes the wholesale store swap the ordered item for that one; 0 means there is
// nothing to swap in.
void ItemOrderSheetManager::BtnClick_Calculator_OrderConfirm() {
  set_NotPause();
  const int replacement = item().i_replacementItemID;
  if (placeOrder() && replacement != 0) {
    UI_WholeSaleStoreManager::Instance().make_replaceMentItem(orderSheetItemID, replacement);
  }
  playEffect(tSoundEffect::btnMiniCategory);
}

bool ItemOrderSheetManager::placeOrder() {
  switch (itemType) {
    case tItemPanelType::item:
    case tItemPanelType::FarshoreRelic: return orderGoods();
    case tItemPanelType::license:
    case tItemPanelType::MythRelicLicense: return buyLicence();
    // Other types have nothing to deliver here but count as done, so their replacement still takes
    // place.
    default: return true;
  }
}

bool ItemOrderSheetManager::orderGoods() {
  const Sprite& crate = sprites().gr_icons->dic_miniGoods.at(tGoods::storage);
  const BigInt& amount = component_Calculator->BI_SliderAmount;
  // Refuses zero before anything is stored, and keeps negative amounts away from the unsigned
  // conversion below. The sheet stays open, so the amount can be changed.
  if (amount <= 0) {
    raiseAlert(alert::kOrderOfNothing, crate);
    return false;
  }
  hub().storageData->write_StorageData(orderSheetItemID, component_Calculator->itemCost,
                                       toUint64(amount));
  set_ActiveFalse();
  raiseAlert(alert::kDelivered, crate);
  return true;
}

bool ItemOrderSheetManager::buyLicence() {
  StartingVariableDataComponent& wallet = *hub().startingVariableIndexData;
  // A licence has no market choice, so its price is read from the human market.
  const BigInt& price = hub().itemData->price(tKingdomTribe::human, orderSheetItemID);
  // A refusal by the wallet ends the purchase before any licence data is touched.
  if (!wallet.abs_GoldCoin_CheckPossible(price)) return false;

  hub().update_TradeLicenseLvUP(orderSheetItemID);
  // The relic licence goes through the level update above like any other, and in addition is
  // recorded in both the item data and the wallet.
  if (itemType == tItemPanelType::MythRelicLicense) {
    hub().itemData->set_MythRelicLicense(true);
    wallet.update_MythRelicLicense_Buy();
  }
  UI_WholeSaleStoreManager::Instance().edit_WholeSaleStoreSlot_LicenseLvUP();
  UI_FixedManager::Instance().active_ItemBuyReward(itemType, toString(price));
  set_ActiveFalse();
  return true;
}

}  // namespace farshore
