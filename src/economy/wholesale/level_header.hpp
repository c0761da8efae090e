#pragma once

#include <string>

#include "core/prelude.hpp"

namespace farshore {

// The line between two licence levels of the wholesale list.
class UiElement_LvBoundary : public Component {
 public:
  static Element build();

  void set_BoundaryLv(int bountdaryLv, std::string cost);

 private:
  Label* Text_boundaryLV = nullptr;
  Label* text_Cost = nullptr;
};

}  // namespace farshore
