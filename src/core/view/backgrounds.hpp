#pragma once

#include <array>

#include "core/hub/object_singleton.hpp"
#include "core/hud/main_screens.hpp"

namespace farshore {

// The picture behind each main screen. The sales screen has none: the kingdoms show through it.
class UI_BackgroundManager : public ObjectSingleton<UI_BackgroundManager> {
 public:
  static Element build();

  void change_BackgroundUI(int activeFalseID, int activeTrueID);

 private:
  std::array<Node*, screen::kCount> Array_MainUI_BackGrounds{};
};

}  // namespace farshore
