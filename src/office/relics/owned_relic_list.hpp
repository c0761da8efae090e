#pragma once

#include "core/hub/object_singleton.hpp"
#include "core/prelude.hpp"

namespace farshore {

class prefab_FSrelicSlot;

// The relics that the player owns, from which one is picked for a store.
class FSrelicListManager : public ObjectSingleton<FSrelicListManager> {
 public:
  static Element build();

  void set_UpdateSlot();
  void update_SlotCount(int fsRelicID);
  void btnClick_CloseRelicList();

 protected:
  void onShown() override;

 private:
  Node* transform_strollContent = nullptr;
  std::function<Element()> prefab_fsRelic;
  Node* emptyNote_ = nullptr;
  OrderedMap<int, prefab_FSrelicSlot*> dic_fsRelic;
};

}  // namespace farshore
