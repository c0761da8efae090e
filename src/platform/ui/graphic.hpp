#pragma once

#include "platform/scene/node.hpp"

namespace platform {

class Painter;

// What an interface object draws in its box.
class Graphic : public Visual {
 public:
  // The size it would like when it may be `maxWidth` wide.
  virtual Vec2 preferredSize(float /*maxWidth*/) const { return {}; }
  virtual void paint(const Painter& /*painter*/, const Rect& /*box*/) const {}
  virtual void paintOverChildren(const Painter& /*painter*/, const Rect& /*box*/) const {}
};

}  // namespace platform
