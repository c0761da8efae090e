#pragma once

#include "core/prelude.hpp"

namespace farshore {

// Sells the visa for the first closed district of a kingdom.
class visaBuyPannel : public Component {
 public:
  static Element build();

  void set_visaBuy(tKingdomTribe t_Tribe);
  void btnClick_BuyVisa();
  void btnClick_Exit();

 protected:
  void onShown() override;

 private:
  Node* body_ = nullptr;
  Label* text_Head = nullptr;
  Label* text_visaInfo = nullptr;
  Label* text_Cost = nullptr;
  Image* image_visa = nullptr;
  BigInt visaCost;
  tKingdomTribe t_KingdomTribe = tKingdomTribe::human;
  int buyDistrictNum = 0;
};

}  // namespace farshore
