#pragma once

#include "platform/support/geometry.hpp"

namespace platform {

// The orthographic view of the world. Screen points are pixels from the top left corner of the
// screen as it was at launch; resizing the window scales the finished picture and changes neither.
struct Camera {
  Vec2 screenSize;
  Vec2 position;
  float orthographicSize = 5;       // Half the height in view, in scene units.
  float spritePixelsPerUnit = 100;  // Design pixels of a picture to one scene unit.

  float screenPixelsPerUnit() const { return screenSize.y / (2 * orthographicSize); }
  Transform toScreen() const {
    const Vec2 scale{screenPixelsPerUnit(), -screenPixelsPerUnit()};
    return Transform::of(screenSize / 2 - position * scale, scale);
  }
  Vec2 worldToScreen(Vec2 point) const { return toScreen()(point); }
  Vec2 screenToWorld(Vec2 point) const { return toScreen().inverse()(point); }
};

// The camera of the live runtime.
Camera& camera();

}  // namespace platform
