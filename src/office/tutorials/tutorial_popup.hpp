#pragma once

#include <vector>

#include "core/prelude.hpp"

namespace farshore {

class tutorialSlot;

// One screen's tutorial, read page by page. When the opening one closes, the first quests open.
class tutorialCom : public Component {
 public:
  // With a page for each of the screen's rows in the tutorial table.
  static Element build(tUiCategory screen, const Action& skipAll);

  void set_Initialize(tUiCategory t_uiKindomTribe);
  void btnClick_NextPage();

 protected:
  void onHidden() override;

 private:
  void showPage(int page);
  Routine active_PopupAni(int count);

  tUiCategory tTutorialKey = tUiCategory::none;
  std::vector<tutorialSlot*> lsit_tutorialSlot;
  int pageCount = 0;  // The page shown.
  bool isInitialize = false;
};

}  // namespace farshore
