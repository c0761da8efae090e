#pragma once

#include "core/prelude.hpp"

namespace farshore {

class Control_GrayScale;

// One row of the wholesale list: a good with the margin of each market, or a licence with its cost.
class WholeSaleStoreItemSlot : public Component {
 public:
  static Element build();

  // Hides the row if the player's licence does not reach the item yet.
  void set_WholeSaleStoreItemSlot(int itemID);
  void set_ActiveSlot();
  void update_itemCost();
  static const BigInt& get_LastItemCost(int itemID, tKingdomTribe t_KingdomTribe);

  void BtnClick_Panel_Button_ItemInfo();

 protected:
  void onCreated() override;

 private:
  void set_ItemCostPercentage();

  int storageSlotID = 0;  // An item id.
  Image* image_panelBase = nullptr;
  Image* Image_Item = nullptr;
  Label* Text_ItemName = nullptr;
  Label* Text_HumanCost = nullptr;
  Label* Text_ElfCost = nullptr;
  Label* Text_OrcCost = nullptr;
  Label* Text_LicenseCost = nullptr;
  tItemPanelType t_PanelType = tItemPanelType::item;
  Node* image_elfCoin = nullptr;
  Node* image_OrcCoin = nullptr;
  Node* go_ItemPannel = nullptr;
  Node* go_LicensePannel = nullptr;
  Button* btn_Buy = nullptr;
  Label* Text_btnLetsBuy = nullptr;
  Control_GrayScale* grayscale_elfIcon = nullptr;
  Control_GrayScale* grayscale_orcIcon = nullptr;
  BigInt itemBaseCost;
};

}  // namespace farshore
