#pragma once

#include "core/prelude.hpp"

namespace farshore {

// The poster that offers the bounty for a caught thief. The sales screen shows and hides it.
class thiefWantedPageComponent : public Component {
 public:
  static Element build();

  void btnClick_recieveThiefReward();
  void btnClick_GotoShop_ForScaleReward();
  void getToggle();

 protected:
  void onCreated() override;
  void onShown() override;

 private:
  Label* text_Head = nullptr;
  Label* text_rewardInfo = nullptr;
  Label* text_rewardBtnInfo = nullptr;
  Label* text_scaleRewardBtnInfo = nullptr;
  Label* text_togleInfo = nullptr;
  Label* text_costInPage = nullptr;
  Label* text_costInBtn = nullptr;
  Node* go_RecieveScaleRewardBtn = nullptr;
  Toggle* checkBox_Toggle = nullptr;
};

}  // namespace farshore
