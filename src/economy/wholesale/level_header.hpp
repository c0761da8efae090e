#pragma once

#include <string>

#include "core/prelude.hpp"

namespace farshore {

// The line between two licence levels of the wholesale list, with a level and its licence's cost.
class UiElement_LvBoundary : public Component {
 public:
  static Element build();

  void set_BoundaryLv(int bountdaryLv, std::string cost);
  // In the reversed list, a level's rows stand above its header.
  void pointUp(bool up);

 private:
  Image* arrow_ = nullptr;
  Label* Text_boundaryLV = nullptr;
  Label* text_Cost = nullptr;
};

}  // namespace farshore
