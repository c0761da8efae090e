#pragma once

#include <array>

#include "core/hub/object_singleton.hpp"
#include "core/prelude.hpp"

namespace farshore {

class tutorialCom;

// Holds the tutorial pop-ups, and shows each when its screen asks and it is due.
class TutorialManager : public ObjectSingleton<TutorialManager> {
 public:
  static Element build();

  // Does nothing unless the screen's tutorial is due.
  void chekc_Tutorial(tUiCategory t_UiCategory);
  void btnClick_AllTutorialEndCheck();

 protected:
  // Screens go on asking after it has hidden itself, and only a shown manager can be found.
  void onCreated() override { FindInstance(); }
  void onStarted() override;

 private:
  // The screen of each pop-up.
  static constexpr std::array kScreens{tUiCategory::none,
                                       tUiCategory::ui3_Storage,
                                       tUiCategory::ui2_WholeSaleStore,
                                       tUiCategory::ui3_KingdomInfo,
                                       tUiCategory::ui1_Clerk,
                                       tUiCategory::ui3_SalesCategory};

  std::array<tutorialCom*, kScreens.size()> array_Tutorialcom{};
};

}  // namespace farshore
