#pragma once

#include "core/prelude.hpp"

namespace farshore {

// The page where clerks are drawn for diamonds. It also keeps the count of clerks and places.
class UiElement_ClerkGachaComponent : public Component {
 public:
  static Element build(const Action& showOdds);
  // The screen places the counter where the other tabs show it too.
  Element buildCounter();

  void btnClick_Do_GaCha(int gachaCount);
  void update_clerkMaxCount();

 protected:
  void onCreated() override;
  void onShown() override { update_clerkMaxCount(); }

 private:
  OrderedMap<int, Label*> prices;  // By the number of clerks drawn.
  Label* text_ClerkCount = nullptr;
  Label* Text_1gachaBtn = nullptr;
  Label* Text_10gachaBtn = nullptr;
  Label* text_Domitory = nullptr;
};

}  // namespace farshore
