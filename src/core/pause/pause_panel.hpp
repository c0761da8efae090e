#pragma once

#include "core/prelude.hpp"

namespace farshore {

// Shown while the player has paused the day. It leads to the options, and closing it resumes.
class pauseComponent : public Component {
 public:
  static Element build();

  void btnClick_exit_PausePannel();
  void btnClick_ActiveOptionPannel();

 private:
  void onHidden() override { optionPannel->hide(); }

  Node* optionPannel = nullptr;
};

}  // namespace farshore
