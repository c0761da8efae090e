#pragma once

#include "core/prelude.hpp"
#include "core/shortcuts.hpp"

namespace farshore {

// Fills the label whose object carries it with the sales screen's one fixed text.
class OnlyTextLocalize : public Component {
  void onStarted() override {
    Label& Text_ForLocalize = node().get<Label>();
    Text_ForLocalize.setText(uiText(tUiCategory::ui3_SalesCategory, 0));
  }
};

}  // namespace farshore
