#pragma once

#include "clerks/clerk_portrait.hpp"
#include "core/prelude.hpp"

namespace farshore {

// The clerk in one staff slot of the store page: what they bring, and the button that fires them.
class StoreinfoClerkIcon : public Component {
 public:
  static Element build();

  void set_ClerkIcon(int store, int clerk);
  void btnClick_fireClerk();

 private:
  int storeID = 0;
  int clerkID = 0;
  Label* text_clerkName = nullptr;
  Label* text_amountIndex = nullptr;
  Label* text_speedIndex = nullptr;
  Label* text_likeAbilityIndex = nullptr;
  Label* text_diaTipIndex = nullptr;
  ClerkPortrait portrait_;
};

}  // namespace farshore
