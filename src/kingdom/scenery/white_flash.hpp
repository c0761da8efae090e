#pragma once

#include "core/prelude.hpp"

namespace platform {
class SpriteRenderer;
}

namespace farshore {

// Makes the picture on its object pop in white and fade to its own colours.
class control_WhiteScale : public Component {
 public:
  void whiteScale_OneToZero(float f_durateion);

 protected:
  void onCreated() override;
  void onHidden() override { settle(); }

 private:
  static constexpr float coroutinTime = 0.1F;

  Routine fade();
  void settle();

  SpriteRenderer* _renderer = nullptr;
  float AccumulateWhiteScale = 0;  // 1 is white.
  float whiteScalePerSec = 0;      // What each step takes away.
  Tween popping_;
  Routine fading_;
};

}  // namespace farshore
