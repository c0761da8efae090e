#pragma once

#include <functional>

#include "platform/scene/node.hpp"

namespace platform {

// A rectangle in the world, in its object's space. With a handler it takes a finger that no
// interface object took; of several under the finger, the highest `order` does. Within sorting
// groups that clip, it takes it only where all of their clips let it be seen.
class BoxCollider final : public Component {
 public:
  explicit BoxCollider(Vec2 size, Vec2 offset = {}) : size(size), offset(offset) {}

  Vec2 size;
  Vec2 offset;
  int order = 0;
  std::function<void()> onPointerDown;
  std::function<void()> onPointerEnter;  // A finger lands on it or slides onto it.

  bool takesPointer() const { return onPointerDown || onPointerEnter; }
  Rect worldBounds() const { return node().worldTransform().bounds(Rect::around(offset, size)); }
};

}  // namespace platform
