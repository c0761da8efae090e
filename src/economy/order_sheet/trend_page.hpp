#pragma once

#include "core/prelude.hpp"

namespace farshore {

class Control_GrayScale;
class ItemOrderSheetManager;

// The order sheet's first page: what an item costs, what each market pays for it, and what it is.
// It offers an order on the wholesale screen only.
class ItemTrendComponent : public Component {
 public:
  static Element build(ItemOrderSheetManager& sheet);

  Node* go_OderBtn = nullptr;

  void set_ItemTrend(int itemID);

 protected:
  void onCreated() override;
  void onShown() override;

 private:
  void set_Localize();
  void set_ItemKindomCost(int itemID);
  void common_Set(int itemID);
  void check_oderBtnNeedActive();

  int i_itemID = 0;
  BigInt buyCost;
  Control_GrayScale* image_ElfTribe = nullptr;
  Control_GrayScale* image_OrcTribe = nullptr;
  Node* image_ElfCoin = nullptr;
  Node* image_OrcCoin = nullptr;
  Label* text_purchasCostValue = nullptr;
  Label* text_HumanMarketCostValue = nullptr;
  Label* text_ElfMarketCostValue = nullptr;
  Label* text_OrcMarketCostValue = nullptr;
  Label* text_HumanPercent = nullptr;
  Label* text_ElfPercent = nullptr;
  Label* text_OrcPErcent = nullptr;
  OrderedMap<tKingdomTribe, Label*> dic_KingdomCostValue;
  Label* text_MajorUserClassValue = nullptr;
  Label* text_MajorMaterialValue = nullptr;
  Label* text_CategoryValue = nullptr;
  Label* text_ExpirationDateValue = nullptr;
  Label* text_CategoryName = nullptr;
  Label* text_PurchaseCost = nullptr;
  Label* text_MarketCost = nullptr;
  Label* text_MajorUserClass = nullptr;
  Label* text_MajorMaterial = nullptr;
  Label* Text_Button_Order = nullptr;
  Label* text_Category = nullptr;
  Label* text_ExpirationDate = nullptr;
};

}  // namespace farshore
