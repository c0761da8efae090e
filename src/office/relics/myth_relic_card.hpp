#pragma once

#include "core/prelude.hpp"

namespace farshore {

// One myth relic. It has a price, but nobody will sell it.
class MythRelicCom : public Component {
 public:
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
