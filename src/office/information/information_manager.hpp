#pragma once

#include <vector>

#include "core/hub/object_singleton.hpp"
#include "core/prelude.hpp"

namespace farshore {

class infomationComponent;

// The overlay of the information pages. Each page pays a reward the first time it is read.
class InfomationManager : public ObjectSingleton<InfomationManager> {
 public:
  static constexpr int kDrawOddsPage = 0;
  static constexpr int kPromotionPage = 1;
  static constexpr int kRewardDiamonds = 200;
  // The reward button's caption, in informationGroup, given kRewardDiamonds.
  static constexpr int kRewardText = 100;

  static Element build();

  void active_Infomation(int infoNum);
  void btnClick_RewardBtn();
  void btnClick_exit_InfoPanel();

 protected:
  void onCreated() override { set_List_Component(); }
  void onHidden() override;

 private:
  void set_List_Component();

  std::vector<infomationComponent*> list_component_Info;
  int nowActiveInfoNum = 0;
};

}  // namespace farshore
