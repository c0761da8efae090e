#pragma once

#include "core/prelude.hpp"

namespace farshore {

// One relic: a square of a store's five, or a wide entry of the list of owned relics.
class prefab_FSrelicSlot : public Component {
 public:
  static Element build();

  // In the list.
  void set_FSrelicListSlot(int fsRelicID);
  void set_Update_FsRelicListSlot();
  void btnClick_SelectRelic();

  // In a store. An empty place ignores the two ids.
  void set_StoreInfoFsrelicSlot(bool isFSrelic, int storeID, int itemID);
  void btnClick_AddFsRelic();
  void btnClick_Fired_FsRelic();

 private:
  enum class Look { Empty, Placed, Listed };

  void setLook(Look look);
  void showRelic(int relicID);

  Node* GO_FsRelic = nullptr;
  Node* Go_exitBtn = nullptr;
  Node* Go_AddRelicBtn = nullptr;
  Node* Go_SelectRelicBtn = nullptr;
  Node* Go_Block = nullptr;
  Node* countTag_ = nullptr;
  Image* image_Item = nullptr;
  Label* text_ItemCount = nullptr;
  Label* name_ = nullptr;
  Label* effects_ = nullptr;
  int nowActiveStoreID = 0;
  int nowDisplayItemID = 0;
};

}  // namespace farshore
