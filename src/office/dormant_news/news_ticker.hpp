#pragma once

#include <string>

#include "core/prelude.hpp"

namespace farshore {

// A news item that folds out over a display stand, holds, and folds away.
class farshoreNews : public Component {
 public:
  static Element build();  // Hidden, and floating along the top of its parent.

  void set_Localize();
  void set_NewsContent(const std::string& storyID);
  void set_ActiveFalseMotion();
  void set_ActiveFalse() { hide(); }

 protected:
  void onShown() override;
  void onStarted() override { set_Localize(); }

 private:
  Label* Text_NewsTitle = nullptr;
  Label* Text_NewsContent = nullptr;
};

}  // namespace farshore
