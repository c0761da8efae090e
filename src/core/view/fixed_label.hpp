#pragma once

#include "core/prelude.hpp"
#include "core/shortcuts.hpp"

namespace farshore {

// Gives a label the caption that cancels a display, for a layout whose behaviour does not write it.
class OnlyTextLocalize : public Component {
 public:
  Label* Text_ForLocalize = nullptr;

 private:
  void onStarted() override {
    Text_ForLocalize->setText(uiText(tUiCategory::ui3_SalesCategory, 0));
  }
};

}  // namespace farshore
