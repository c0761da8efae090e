/*
 * Shows one item's price in three markets and marks the one picked. The faces and price labels
 * must be bound before onCreated copies their pointers into maps by market, over which the other
 * methods loop. Each showing reads the sheet's item afresh and clears the last pick's marks, and
 * set_KindomButtonSlect then opens the way on.
 */
#include "economy/order_sheet/market_page.hpp"

#include "core/hub/data_manager.hpp"
#include "core/sprites/sprite_registry.hpp"
#include "core/text/unit_letters.hpp"
#include "economy/data/item_data.hpp"
#include "economy/order_sheet/order_sheet.hpp"
#include "economy/order_sheet/order_texts.hpp"

namespace farshore {
namespace {

constexpr Color kPassedOver = Color::rgb(0xbfbfbf);

}  // namespace

void ChoiceKingdomComponent::onCreated() {
  set_Localize();
  dic_KingdomButton = {{tKingdomTribe::human, Image_Button_Human},
                       {tKingdomTribe::elf, Image_Button_Elf},
                       {tKingdomTribe::orc, Image_Button_Orc}};
  dic_KingdomMarketValue = {{tKingdomTribe::human, Text_btnHumanMarketValue},
                            {tKingdomTribe::elf, text_btnElfMarketValue},
                            {tKingdomTribe::orc, text_btnOrcMarketValue}};
}

void ChoiceKingdomComponent::set_Localize() {
  Text_categoryName->setText(orderText(OrderText::MarketTitle));
  Text_btnHumanKingdom->setText(orderText(OrderText::HumanMarket));
  text_btnElfKingdom->setText(orderText(OrderText::ElfMarket));
  text_btnOrcKingdom->setText(orderText(OrderText::OrcMarket));
  text_btnLeft->setText(orderText(OrderText::Back));
  // Both captions belong to the one right button, so they are kept as text until onShown picks
  // between them.
  text_NextPage = orderText(OrderText::Next);
  text_ComfirmPurchase = orderText(OrderText::Buy);
}

void ChoiceKingdomComponent::onShown() {
  // The sheet must set orderSheetItemID before this page is shown, and i_itemID must be set before
  // set_ItemKindomCost looks up the prices.
  i_itemID = ItemOrderSheetManager::Instance().orderSheetItemID;
  // For traded goods the button offers the next page; for the rest it offers the purchase itself,
  // on the red face.
  const bool leadsToCalculator = hub().itemData->item(i_itemID).isTraded();
  const GR_Buttons& faces = *sprites().gr_buttons;
  text_btnRight->setText(leadsToCalculator ? text_NextPage : text_ComfirmPurchase);
  Image_rightBtn->setSprite(leadsToCalculator ? faces.ornage_LongBtn : faces.red_LongBtn);
  // No market is picked yet, so the button stays off until set_KindomButtonSlect runs.
  RightButton->setEnabled(false);
  set_ItemKindomCost();
  reset_KingdomButtonColors();
}

void ChoiceKingdomComponent::set_ItemKindomCost() {
  for (const auto& [market, price] : dic_KingdomMarketValue) {
    price->setText(utilClass_GoodsUnitCalculator::calculator_bigintToString_forAbelowDot_One(
        hub().itemData->price(market, i_itemID)));
  }
}

void ChoiceKingdomComponent::reset_KingdomButtonColors() {
  for (const auto& [market, face] : dic_KingdomButton) {
    face->color = Color::white();
    pickedMarks.at(market)->hide();
  }
}

void ChoiceKingdomComponent::set_KindomButtonSlect(tKingdomTribe t_SelectKingdom) {
  for (const auto& [market, face] : dic_KingdomButton) {
    face->color = market == t_SelectKingdom ? Color::white() : kPassedOver;
    pickedMarks.at(market)->setShown(market == t_SelectKingdom);
  }
  RightButton->setEnabled(true);
}

}  // namespace farshore
