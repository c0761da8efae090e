/*
 * Fills the order sheet's first page with an item's base cost, market prices, margins and
 * descriptive facts. Captions are set once on creation, while set_ItemTrend fills in the values
 * for a new item and remembers its number. When the page is shown again, the market figures are
 * refreshed for that item and the order button is shown or hidden to suit the current screen.
 */
#include "economy/order_sheet/trend_page.hpp"

#include "core/data/read_only_data.hpp"
#include "core/hub/data_manager.hpp"
#include "core/hud/hud_manager.hpp"
#include "core/text/numbered_words.hpp"
#include "core/text/unit_letters.hpp"
#include "economy/data/item_data.hpp"
#include "economy/goods_widgets.hpp"
#include "economy/market_margin.hpp"
#include "economy/order_sheet/order_texts.hpp"

namespace farshore {
namespace {

constexpr const char* kNothing = "-";

// Accepts any enum whose value is a text number within the category. A member without a text gives
// the dash instead of failing.
std::string textOrDash(tUiCategory category, auto member) {
  const std::string* text =
      hub().readOnlyData->dic_dic_UiLocalizeData.at(category).find(static_cast<int>(member));
  return text ? *text : kNothing;
}

}  // namespace

void ItemTrendComponent::onCreated() {
  set_Localize();
  // Lets set_ItemKindomCost write all market prices in one loop. It is filled here and not at
  // declaration, because the label pointers start out null.
  dic_KingdomCostValue = {{tKingdomTribe::human, text_HumanMarketCostValue},
                          {tKingdomTribe::elf, text_ElfMarketCostValue},
                          {tKingdomTribe::orc, text_OrcMarketCostValue}};
}

void ItemTrendComponent::set_Localize() {
  text_CategoryName->setText(orderText(OrderText::TrendTitle));
  text_PurchaseCost->setText(orderText(OrderText::BaseCost));
  text_MarketCost->setText(orderText(OrderText::MarketPrices));
  text_MajorUserClass->setText(orderText(OrderText::PopularWith));
  text_MajorMaterial->setText(orderText(OrderText::MadeOf));
  Text_Button_Order->setText(orderText(OrderText::Order));
  text_Category->setText(orderText(OrderText::Kind));
  text_ExpirationDate->setText(orderText(OrderText::KeepsFor));
}

void ItemTrendComponent::onShown() {
  // The page can be shown before an item was set, while i_itemID is still 0, so the number is
  // checked before prices are looked up.
  if (hub().itemData->dic_ItemInfoDatas.contains(i_itemID)) set_ItemKindomCost(i_itemID);
  check_oderBtnNeedActive();
}

void ItemTrendComponent::check_oderBtnNeedActive() {
  const UI_FixedManager& hud = UI_FixedManager::Instance();
  // The order button needs the wholesale screen in front and the storage closed; elsewhere the
  // page serves for information.
  go_OderBtn->setShown(hud.ActiveCheck_MainCategory(screen::kWholesale) &&
                       !hud.activeCheck_Storage());
}

void ItemTrendComponent::set_ItemTrend(int itemID) {
  // Kept so that onShown can refresh the figures without being told the item again.
  i_itemID = itemID;
  text_purchasCostValue->setText(goldText(hub().itemData->item(itemID).bigI_BaseCost));
  set_ItemKindomCost(itemID);
  common_Set(itemID);
}

void ItemTrendComponent::set_ItemKindomCost(int itemID) {
  // Margins on this page are measured against the base cost, not against what the player paid for
  // stock already stored.
  buyCost = hub().itemData->item(itemID).bigI_BaseCost;
  for (const auto& [market, price] : dic_KingdomCostValue) {
    // A closed market shows a dash, so its price is not given away before it opens.
    price->setText(isMarketOpen(market) ? goldText(hub().itemData->price(market, itemID))
                                        : kNothing);
  }
  showMargin(*text_HumanPercent, tKingdomTribe::human, itemID, buyCost, MarginForm::Bracketed);
  showMargin(*text_ElfPercent, tKingdomTribe::elf, itemID, buyCost, MarginForm::Bracketed);
  showMargin(*text_OrcPErcent, tKingdomTribe::orc, itemID, buyCost, MarginForm::Bracketed);
  // Hides the elf and orc margins while their markets are closed. The human labels get no such
  // treatment here.
  text_ElfPercent->setShown(isMarketOpen(tKingdomTribe::elf));
  text_OrcPErcent->setShown(isMarketOpen(tKingdomTribe::orc));
  showMarketState(tKingdomTribe::elf, *image_ElfTribe, *image_ElfCoin);
  showMarketState(tKingdomTribe::orc, *image_OrcTribe, *image_OrcCoin);
}

void ItemTrendComponent::common_Set(int itemID) {
  const class_ItemInfoDataForm& item = hub().itemData->item(itemID);
  // A value of 0 is shown as a dash, not as zero days.
  text_ExpirationDateValue->setText(item.i_ExpirationDate == 0 ? kNothing
                                                               : daysText(item.i_ExpirationDate));
  text_MajorUserClassValue->setText(
      uiText(tUiCategory::itemMajorClass, static_cast<int>(item.t_MajorClass)));
  // Material and category fall back to a dash when they have no text; the customer class above has
  // no such fallback.
  text_MajorMaterialValue->setText(textOrDash(tUiCategory::itemMaterial, item.t_MainMaterial));
  text_CategoryValue->setText(textOrDash(tUiCategory::itemCategory, item.t_ItemCategory));
}

}  // namespace farshore
