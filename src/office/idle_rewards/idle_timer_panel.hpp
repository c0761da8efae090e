#pragma once

#include <array>
#include <string>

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
  static constexpr std::array kYields{tGoods::dia,
                                      tGoods::exp,
                                      tGoods::epicCommonConnectionCard,
                                      tGoods::epicHumanConnectionCard,
                                      tGoods::epicElfConnectionCard,
                                      tGoods::epicOrcConnectionCard};

  Routine runClock();

  Label* Text_Title_autoReward = nullptr;
  Label* text_AutoRewardTimer_AccumulateIndex = nullptr;
  Label* text_AutoRewardTimer_MaxIndex = nullptr;
  Image* gauge_ = nullptr;
  std::array<Label*, kYields.size()> yieldLabels_{};
  double rewardTime_Max = 0;  // In seconds.
  std::string return_String;
  Routine clock_;
};

}  // namespace farshore
