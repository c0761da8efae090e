#pragma once

#include "core/hub/object_singleton.hpp"
#include "core/prelude.hpp"
#include "platform/ui/row_pool.hpp"

namespace farshore {

class Prefab_ClerkIcon;

// The clerks that a store can hire from, best grade first. Those at work somewhere are blocked.
class ClerkListManager : public ObjectSingleton<ClerkListManager> {
 public:
  static Element build();

  void set_Block();
  void set_fireClerkinActiveBlock(int clerkID);
  void btnClick_InActive_ClerkListManager();

 protected:
  void onCreated() override { initialize_ClerkList(); }
  void onShown() override;

 private:
  void initialize_ClerkList();

  bool isInitialize = false;
  RowPool<Prefab_ClerkIcon> list_Id_ClerkPrefab;
  OrderedMap<int, Prefab_ClerkIcon*> dic_ClerkPrefab;
};

}  // namespace farshore
