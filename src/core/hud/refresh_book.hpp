#pragma once

#include <vector>

#include "core/hub/object_singleton.hpp"

namespace farshore {

// What changed while the screen that shows it was hidden. Each screen settles and clears its own
// entries when it is shown again.
class ActiveFalseCategory_UpdateManager
    : public ObjectSingleton<ActiveFalseCategory_UpdateManager> {
 public:
  std::vector<int> List_Update_ClerkGuid_NewClerk;
  bool updateClerkList_ClerkManager = false;
  bool b_Update_WholeSaleStore_Price = false;
  bool b_Update_Storage_Price = false;
  bool b_Update_Storeinfo_ClerkList = false;
  // A storage id is in one of these two at most, and there once.
  std::vector<int> list_New_PhurchaseItemID;
  std::vector<int> list_reMove_storageID;

  void update_ClerkGuid_NewClerk(int birthID) { List_Update_ClerkGuid_NewClerk.push_back(birthID); }
  void Initialize_List_ClerkGuid_NewClerk() { List_Update_ClerkGuid_NewClerk.clear(); }

  void update_clerkList_ClerkManager() { updateClerkList_ClerkManager = true; }
  void reset_ClerkList_ClerkManager() { updateClerkList_ClerkManager = false; }
  bool check_update_ClerListScrollView() const { return updateClerkList_ClerkManager; }

  void Update_WholeSaleStore_Price() { b_Update_WholeSaleStore_Price = true; }
  void Initialize_WholeSaleStore_Price_Variable() { b_Update_WholeSaleStore_Price = false; }

  void update_Storage_NewItem_Variable(int storageID);
  void Initialize_Storage_NewItem_Variable() { list_New_PhurchaseItemID.clear(); }

  void update_StorageSlot_PriceAndAmount() { b_Update_Storage_Price = true; }
  void Initialize_StorageSlot_PriceAndAmount_Variable() { b_Update_Storage_Price = false; }

  void update_Storage_removeItem_Variable(int storageID);
  void Initialize_Storage_removeItem_Variable() { list_reMove_storageID.clear(); }

  void true_update_Storeinfo_ClerkList() { b_Update_Storeinfo_ClerkList = true; }
  void Initialize_Storeinfo_ClerkList_Variable() { b_Update_Storeinfo_ClerkList = false; }
};

}  // namespace farshore
