#pragma once

#include "core/prelude.hpp"

namespace platform {
class Slider;
}

namespace farshore {

class ItemOrderSheetManager;
enum class OrderText;

// The order sheet's last page: a slider picks the amount, in thousandths of the most that gold and
// free storage room allow.
class CalculatorComponent : public Component {
 public:
  static Element build(ItemOrderSheetManager& sheet);

  BigInt itemCost;
  BigInt BI_SliderAmount;

  void Initialize_Calculator(int itemID);

 protected:
  void onCreated() override { set_Localize(); }

 private:
  void set_Localize();
  void calculator_MaxData();
  void ValueChangeCheck();
  void showAmount(const BigInt& amount);
  void showMessage(OrderText message);

  Label* text_MarketCostValue = nullptr;
  Label* text_AmountValue = nullptr;
  Label* text_CalculatorResultValue = nullptr;
  BigInt itemAmount_Max;
  BigInt itemCostCalculatorResult;
  bool isCanBuy = false;
  Label* text_CalculMessage = nullptr;
  Label* text_categoryName = nullptr;
  Label* text_Amount = nullptr;
  Label* text_MarketCost = nullptr;
  Label* text_CalculatorResult = nullptr;
  Label* text_btnLef = nullptr;
  Label* text_btnRight = nullptr;
  Slider* slider_Amount = nullptr;
  Label* sliderEnd = nullptr;
};

}  // namespace farshore
