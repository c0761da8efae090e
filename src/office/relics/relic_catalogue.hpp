#pragma once

#include "core/prelude.hpp"

namespace farshore {

// The Farshore relics on sale: a tab of the wholesale screen. It fills the room it is given, and
// starts hidden.
class FSrelicCom : public Component {
 public:
  static Element build();

 protected:
  void onCreated() override { set_Initialize(); }

 private:
  void set_Initialize();

  Node* cards_ = nullptr;
};

}  // namespace farshore
