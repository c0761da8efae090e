#pragma once

#include "core/prelude.hpp"

namespace farshore {

// A Farshore relic with its effects and price: a row of the catalogue, or of the storage screen.
class FSrelicSlot : public Component {
 public:
  static constexpr int kInCatalogue = 0;
  static constexpr int kInStorage = 1;  // Also says how many the player owns.
  // The count owned, in ui3_Storage, given that count.
  static constexpr int kOwnedCountText = 5;

  static Element build();

  void set_Initialize(int itemNum, int fsRelicSlotMadeNum);
  void update_ItemHaveCount();
  void btnClick_FSrelic_ItemOrderSheet();

 private:
  int storageSlotID = 0;
  Image* Image_Item = nullptr;
  Label* Text_ItemName = nullptr;
  Label* Text_ItemCount = nullptr;
  Label* Text_Buff = nullptr;
  Label* Text_FlowerCost = nullptr;
  Node* priceButton_ = nullptr;
};

}  // namespace farshore
