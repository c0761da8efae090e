#pragma once

#include "core/prelude.hpp"

namespace farshore {

// The myth relics, to be looked at and longed for: a tab of the wholesale screen. It fills the room
// it is given, and starts hidden.
class MythRelicSlot : public Component {
 public:
  static Element build();

 protected:
  void onCreated() override { set_Initialize(); }

 private:
  void set_Initialize();

  Node* cards_ = nullptr;
};

}  // namespace farshore
