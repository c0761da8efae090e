#pragma once

#include "core/prelude.hpp"

namespace farshore {

// One research entry: what it gives now, and the button that buys its next level.
class prefab_researchSlot : public Component {
 public:
  static Element build(int researchID);

  void set_Initialize(tGoods t_goods, int researchID);
  void btnClick_UpgradeSlot();
  void Research_Upgrade();

 private:
  tGoods t_researchGoods = tGoods::none;
  Image* Image_ResearchIcon = nullptr;
  Image* Image_UpgradeGoods = nullptr;
  Label* text_ResearchName = nullptr;
  Label* text_ResearchContent = nullptr;
  Label* text_Btn_UpgradeIndex = nullptr;
  Label* text_Btn_UpgradeCost = nullptr;
};

}  // namespace farshore
