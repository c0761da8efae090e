#pragma once

#include <array>
#include <string>
#include <utility>

#include "core/prelude.hpp"

namespace farshore {

// How long idle rewards have been gathering, what each goods yields, and the way to collect them.
class autoRewardComponent : public Component {
 public:
  static Element build();

  void update_MiningTimer();
  void update_MiningInfo();
  // The unit's letter; for `none`, the last letter again.
  std::string retrun_h_m_s(tCalculTime t_calculTime);
  static void btnClick_OpenRewardSlot();

 protected:
  void onCreated() override;
  void onShown() override;

 private:
  // A goods, and the label that shows what it yields.
  using Yield = std::pair<tGoods, Label**>;

  std::array<Yield, 6> yields();
  Routine runClock();

  Label* Text_Title_autoReward = nullptr;
  Label* text_AutoRewardTimer_AccumulateIndex = nullptr;
  Label* text_AutoRewardTimer_MaxIndex = nullptr;
  Image* gauge_ = nullptr;
  Label* text_DiaMining_PerHour_Index = nullptr;
  Label* text_ExpMining_PerHour_Index = nullptr;
  Label* text_commonCard_PerHour_Index = nullptr;
  Label* text_HumanCard_PerHour_Index = nullptr;
  Label* text_ElfCard_PerHour_Index = nullptr;
  Label* text_OrcCard_PerHour_Index = nullptr;
  double rewardTime_Max = 0;  // In seconds.
  std::string return_String;
  Routine clock_;
};

}  // namespace farshore
