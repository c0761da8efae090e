#pragma once

#include "core/prelude.hpp"

namespace farshore {

// One myth relic. It has a price, but nobody will sell it.
class MythRelicCom : public Component {
 public:
  // The ending that the relic stands for, in ui2_WholeSaleStore, given its place in the table,
  // counting from 1.
  static constexpr int kEndingText = 120;

  static Element build();

  // `itemCount` is its row of the table.
  void set_Initialize(int itemCount, int itemID);
  void btnClick_FSrelic_ItemOrderSheet();

 private:
  int storageSlotID = 0;
  Image* Image_Item = nullptr;
  Label* Text_ItemName = nullptr;
  Label* Text_EndingNum = nullptr;
  Label* Text_itemInfo = nullptr;
  Label* Text_FlowerCost = nullptr;
};

}  // namespace farshore
