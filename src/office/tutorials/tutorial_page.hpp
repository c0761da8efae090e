#pragma once

#include <array>
#include <string>

#include "core/prelude.hpp"

namespace farshore {

// One page of a tutorial: a picture, and the old merchant's title and speech.
class tutorialSlot : public Component {
 public:
  struct Plan {
    Sprite picture;
    int number = 0;  // From 0.
    int pageTotal = 0;
    Action next;
    Action skipAll;
  };

  static Element build(const Plan& plan);

  // "@" parts the text among the labels; parts beyond the last label are dropped.
  void set_Slot(const std::string& textContext);

 private:
  std::array<Label*, 2> list_TutorialText{};
};

}  // namespace farshore
