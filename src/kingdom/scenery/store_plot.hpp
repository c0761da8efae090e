#pragma once

#include "core/prelude.hpp"

namespace farshore {

class kingdomComponent;
class prefab_Store;

// One of a kingdom's plots. It shows whichever store stands there in the district in view, and
// keeps the buildings that it has made.
class storeSkin : public Component {
 public:
  static Element build(int plot);

  void Initialize_StoreSkin(int storeID);
  void vacate();
  void set_update_Clerk(int storeID);
  void set_StoreSalesItem(int itemID);
  void set_InactiveSalesItem();
  void active_KingdomInfo() const;

 protected:
  void onCreated() override;
  // Clerks may have been promoted away on another screen.
  void onShown() override { set_update_Clerk(nowActiveStoreID); }

 private:
  static constexpr int kNoStore = 0;

  // Null while the plot is empty.
  prefab_Store* building() const;
  void showStandGoods(tKingdomTribe tribe);

  int StoreLv = 0;
  int nowActiveStoreID = kNoStore;
  int storeCount = 0;  // The plot's number, from 0.
  OrderedMap<int, prefab_Store*> dic_SotreSkin_byLV;
  kingdomComponent* Com_parent_Kingdom = nullptr;
  Node* vacantLot_ = nullptr;
};

// Opens the town panel when its plot is pressed.
class storeColliderCtrl : public Component {
 protected:
  void onCreated() override;

 private:
  storeSkin* com_StoreSkin = nullptr;
};

}  // namespace farshore
