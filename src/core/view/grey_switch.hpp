#pragma once

#include "core/prelude.hpp"

namespace farshore {

// Greys out the picture whose object carries it.
class Control_GrayScale : public Component {
 public:
  void set_GrayScale(bool isMatterialOn) { node().grey = isMatterialOn; }
  void off_GrayScale() { set_GrayScale(false); }
};

}  // namespace farshore
