#pragma once

#include <string>

#include "core/prelude.hpp"

namespace farshore {

class Control_GrayScale;
struct class_StorageItemForm;

// One storage entry: what it cost, what is left, how long it keeps, what each market would pay over
// its cost, and who sells it. Once it has expired it is grey and can only be disposed of.
class StorageItemSlot : public Component {
 public:
  static Element build();

  int itemID = 0;

  void set_StorageItemSlot(int storageSlotID, tItemPanelType t_itemPanelType);
  void update_cost() { set_Percentage(); }
  void update_Amount();
  void set_SalesKingdom_PannelActive(tKingdomTribe t_KingdomTribe);
  void set_ActiveOff_SalesKingdomPannel();

  void BtnClick_LetsDisplaying();
  void BtnClick_Panel_Button_ItemInfo();
  void btnClick_Disposal();

 protected:
  void onCreated() override { set_Localize(); }
  void onShown() override;

 private:
  static constexpr int kUnbound = -1;

  void set_Localize();
  void set_Percentage();
  void showFigures(const class_StorageItemForm& entry);
  void showAs(tItemPanelType look);

  int storageSlotID = kUnbound;
  BigInt buyCost;
  Image* Component_Image_PanelBase = nullptr;
  Control_GrayScale* com_GrayScale = nullptr;
  Label* text_itemName = nullptr;
  Node* Panel_Button_itemInfo = nullptr;
  Image* Image_Item = nullptr;
  Label* Text_ItemBuyCost = nullptr;
  Label* Text_ItemAmount = nullptr;
  Label* Text_ExpirationDateValue = nullptr;
  Label* Text_HumanCost = nullptr;
  Label* Text_ElfCost = nullptr;
  Label* Text_OrcCost = nullptr;
  Label* Text_btnLetsDisplay = nullptr;
  Label* Text_ItemAmountText = nullptr;
  Label* Text_CostByEachKingdoms = nullptr;
  Label* text_ExpirationDate = nullptr;
  Label* text_btnDisposal = nullptr;
  Label* text_SalesKingdom = nullptr;
  std::string date;
  tItemPanelType t_StorageItemPanelType = tItemPanelType::item;
  Button* Button_LetsDisplay = nullptr;
  Button* btn_Disposal = nullptr;
  Control_GrayScale* image_elfTribe = nullptr;
  Control_GrayScale* image_orcTribe = nullptr;
  Node* go_SalesKingdom = nullptr;
  Image* humanIcon = nullptr;
  Image* elfIcon = nullptr;
  Image* orcIcon = nullptr;
};

}  // namespace farshore
