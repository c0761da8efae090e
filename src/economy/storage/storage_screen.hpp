#pragma once

#include <vector>

#include "core/prelude.hpp"

namespace farshore {

class StorageItemSlot;
class UiElement_Storage;
class fsRelicStorageCom;

// The storage panel: one slot for each storage entry. It is never rebuilt. What happens while it is
// hidden is booked, and settled when it is next shown; while it is shown, the HUD calls it.
class UI_StorageManager : public Component {
 public:
  static Element build();

  fsRelicStorageCom* Com_FsRelic = nullptr;

  // These two give slots to the entries that wait for one.
  void check_ItemUpdate();
  void check_RelicUpdate();

  void update_itemAmount(int storageID);
  void update_priceEarning();
  void set_RemoveItemSlot(int storageID);
  void update_Extended_ExpirationDate(int storageID);

 protected:
  void onCreated() override;
  void onShown() override;

 private:
  void set_Storage();
  void settleAdditions();
  void settlePrices();
  void settleRemovals();
  void check_removeItem();
  void check_removeRelic();
  void check_Isdisplaying();

  StorageItemSlot& newSlot(tItemPanelType view);
  StorageItemSlot& idleOrNewGoodsSlot();
  void assignSlot(StorageItemSlot& slot, int storageID, tItemPanelType view);
  void destroySlots(std::vector<int>& storageIDs);
  void showEmptyNote();

  UiElement_Storage* com_uiElmentStorage = nullptr;
  bool isInitialize = false;
  std::vector<int> List_UpdateItemID;
  std::vector<int> List_UpdateRelicID;
  std::vector<int> List_RemoveItemID;
  std::vector<int> List_RemoveRelicID;
  std::function<Element()> prefab_StorageItemSlot;
  OrderedMap<int, StorageItemSlot*> dic_StorageSlot;
  std::vector<StorageItemSlot*> list_SleepStorageSlot;
  Node* GO_ItemScrollView = nullptr;
  Node* GO_RelicScrollView = nullptr;
  OrderedMap<tItemPanelType, Node*> dic_transform_ScrollView;
  Node* GO_ItemScrollView_Content = nullptr;
  Node* GO_RelicScrollView_Content = nullptr;
  OrderedMap<tItemPanelType, Node*> dic_transform_ScrollViewContent;
  Node* emptyNote = nullptr;
};

}  // namespace farshore
