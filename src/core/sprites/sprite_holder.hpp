#pragma once

#include "core/prelude.hpp"

namespace farshore {

// A family of pictures in the sprite registry.
class SpriteHolder : public Component {
 public:
  bool isStartInitialize = false;
};

// A family that depends on no table: it is complete once created, and says so at its first update.
class FixedSpriteHolder : public SpriteHolder {
  void onStarted() final { isStartInitialize = true; }
};

}  // namespace farshore
