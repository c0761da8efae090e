#pragma once

#include "core/prelude.hpp"

namespace farshore {

class prefab_autoRewardSlot;

// The pop-up that lists the idle rewards waiting and collects them, twice over for an ad.
class autoRewardMiniCategory : public Component {
 public:
  static Element build();

  void btnClick_RecieveReward();
  void btnClick_RecieveReward_ShowAd();

 protected:
  void onCreated() override;
  void onShown() override;

 private:
  void set_Initialize();
  void set_Localize();
  void set_Sorting();
  void close();

  Label* text_AutoReward = nullptr;
  Label* text_BtnReceive = nullptr;
  Node* transform_ScrollContent = nullptr;
  std::function<Element()> prefab_AutoRewardSlot;
  Node* waitingGoods_ = nullptr;
  Node* emptyNote_ = nullptr;
  Node* btn_AdBtn = nullptr;
  OrderedMap<tGoods, prefab_autoRewardSlot*> dic_AutoRewardSlot;
  int rewardPossibleCount = 0;
};

}  // namespace farshore
