/*
 * Works out how much of one item can be ordered and prices the amount the slider picks.
 * Initialize_Calculator must run for each item before the slider is used, since it sets the unit
 * cost and the limit. ValueChangeCheck then turns the slider's place into an amount, and
 * showAmount stores it with its total.
 */
#include "economy/order_sheet/calculator_page.hpp"

#include "core/alerts/alert_numbers.hpp"
#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "core/sprites/sprite_registry.hpp"
#include "core/text/unit_letters.hpp"
#include "core/theme/palette.hpp"
#include "economy/data/item_data.hpp"
#include "economy/data/storage_data.hpp"
#include "economy/order_sheet/order_texts.hpp"
#include "platform/ui/slider.hpp"

namespace farshore {
namespace {

constexpr int kSliderSteps = 1000;

}  // namespace

void CalculatorComponent::set_Localize() {
  text_categoryName->setText(orderText(OrderText::CalculatorTitle));
  text_Amount->setText(orderText(OrderText::OrderAmount));
  text_MarketCost->setText(orderText(OrderText::UnitPrice));
  text_CalculatorResult->setText(orderText(OrderText::Total));
  text_btnLef->setText(orderText(OrderText::Back));
  text_btnRight->setText(orderText(OrderText::Buy));
}

// The slider goes back to 0 silently, so that ValueChangeCheck does not run with the previous
// item's limit. The cost must be set before showAmount and calculator_MaxData, which both use it.
void CalculatorComponent::Initialize_Calculator(int itemID) {
  slider_Amount->setValueSilently(0);
  itemCost = hub().itemData->item(itemID).bigI_BaseCost;
  text_MarketCostValue->setText(goldText(itemCost));
  showAmount(0);
  text_CalculatorResultValue->setText("0");
  calculator_MaxData();
  sliderEnd->setText(toString(itemAmount_Max));
}

void CalculatorComponent::calculator_MaxData() {
  const class_StorageCount& fill = hub().storageData->Goods_StorageCount;
  const BigInt& gold = hub().startingVariableIndexData->Goods_GoldCoin;
  const BigInt maxStorageCount = fill.max_ItemAmount - fill.now_ItemAmount;
  isCanBuy = maxStorageCount > 0 && gold >= itemCost;
  itemAmount_Max = 0;

  // Full storage is tested first, so its message is the one shown when gold is short too. The
  // limit stays 0 on both early returns.
  if (maxStorageCount <= 0) {
    raiseAlert(alert::kStorageFull);
    return showMessage(OrderText::NoRoom);
  }
  if (gold < itemCost) {
    raiseAlert(alert::kGoldShort, sprites().gr_icons->dic_miniGoods.at(tGoods::coin));
    return showMessage(OrderText::NoGold);
  }
  // Gold sets no limit to what costs nothing.
  const BigInt maxMoneyCount = itemCost == 0 ? maxStorageCount + 1 : gold / itemCost;
  // With room for 5, 100 gold and a cost of 30, the limit is 3 and the message names gold; a tie
  // names gold too.
  itemAmount_Max = std::min(maxMoneyCount, maxStorageCount);
  showMessage(maxMoneyCount > maxStorageCount ? OrderText::LimitedByStorage
                                              : OrderText::LimitedByGold);
}

void CalculatorComponent::ValueChangeCheck() {
  if (!isCanBuy) return slider_Amount->setValueSilently(0);
  const auto sliderValue_Convert = static_cast<int>(slider_Amount->value() * kSliderSteps);
  // Multiplying before dividing keeps small limits from vanishing: with a limit of 7 and the
  // slider at 500, 3500 / 1000 gives 3.
  showAmount(itemAmount_Max * sliderValue_Convert / kSliderSteps);
}

void CalculatorComponent::showAmount(const BigInt& amount) {
  BI_SliderAmount = amount;
  itemCostCalculatorResult = itemCost * amount;
  text_AmountValue->setText(toString(amount));
  text_CalculatorResultValue->setText(goldText(itemCostCalculatorResult));
}

void CalculatorComponent::showMessage(OrderText message) {
  text_CalculMessage->setText(orderText(message));
  text_CalculMessage->setColor(isCanBuy ? color::kQuiet : color::kRise);
}

}  // namespace farshore
