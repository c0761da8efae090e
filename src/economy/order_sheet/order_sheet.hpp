#pragma once

#include "core/hub/object_singleton.hpp"
#include "core/prelude.hpp"

namespace farshore {

class CalculatorComponent;
class ChartComponent;
class ChoiceKingdomComponent;
class ItemTrendComponent;
struct class_ItemInfoDataForm;

// The pop-up that shows one catalogue entry and sells it, over three pages: the trend, the choice
// of a market and the calculator.
class ItemOrderSheetManager : public ObjectSingleton<ItemOrderSheetManager> {
 public:
  static Element build();

  int orderSheetItemID = 0;

  void initialize_OrderSheet_forInfo(int itemID);
  void update_itemCostAndGraph();
  // The sheet shows no stock, so a sale or a disposal leaves it as it is.
  void update_itemAmtount(int /*itemID*/) {}
  void set_ActiveFalse() { hide(); }

  void BtnClick_OffItemOderSheet();
  void BtnClick_Switch_TrendToChoseKingdom();
  void BtnClick_Switch_ChoseKingdomToCalculator();
  void btnClici_Switch_TrendToCalculator();
  void btnClick_return_tHuman() { pickMarket(tKingdomTribe::human); }
  void btnClick_return_tElf() { pickMarket(tKingdomTribe::elf); }
  void btnClick_return_tOrc() { pickMarket(tKingdomTribe::orc); }
  void BtnClick_Calculator_OrderConfirm();

 protected:
  void onShown() override;

 private:
  const class_ItemInfoDataForm& item() const;
  void set_ItemInfo(int itemID);
  void set_Pause();
  void set_NotPause();
  void pickMarket(tKingdomTribe market);
  void switchWithCalculator(Component& page, bool mayGoOn);
  // Each says whether the order is done.
  bool placeOrder();
  bool orderGoods();
  bool buyLicence();

  tKingdomTribe choiceKingdom = tKingdomTribe::commun;
  tItemPanelType itemType = tItemPanelType::item;
  Image* image_ItemImage = nullptr;
  Label* text_ItemName = nullptr;
  Label* text_Explanation = nullptr;
  ItemTrendComponent* component_ItemTrend = nullptr;
  ChartComponent* component_Chart = nullptr;
  ChoiceKingdomComponent* component_ChoiceKingdom = nullptr;
  CalculatorComponent* component_Calculator = nullptr;
  Node* GO_PannelGroup = nullptr;
  Button* btn_Order = nullptr;
};

}  // namespace farshore
