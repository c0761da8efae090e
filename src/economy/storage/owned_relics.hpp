#pragma once

#include "core/prelude.hpp"

namespace farshore {

class FSrelicSlot;

// The cards of the Farshore relics that the player owns, with their counts.
class fsRelicStorageCom : public Component {
 public:
  static Element build();

  void update_FsRelicSlot(int slotId);

 protected:
  void onCreated() override { set_Initialize(); }
  void onShown() override { set_Initialize(); }

 private:
  void set_Initialize();

  std::function<Element()> prefab_fsRelicSlot;
  OrderedMap<int, FSrelicSlot*> dic_fsRelicSlot;
  Node* transform_FsrelicScrollView = nullptr;
  Node* emptyNote = nullptr;
};

}  // namespace farshore
