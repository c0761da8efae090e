#pragma once

#include <string>

#include "core/prelude.hpp"

namespace platform {
class SpriteRenderer;
class WalkAnimator;
}  // namespace platform

namespace farshore {

// Somebody who walks the street in straight lines: a guest or the thief.
class Figure : public Component {
 public:
  // Follows the pause and the world speed with the legs.
  void set_checkPause();
  void set_Character_Direction_toDestination(float nowPositionX, float destinoationPositionX);
  void stopMoving() const { move_.kill(); }

 protected:
  // Puts a figure together, back to front. Limbs are given by their distance from the middle, in
  // the pixels of the pictures; a pair swings against each other.
  class Builder {
   public:
    Builder(Figure& figure, float stridesPerSecond);

    SpriteRenderer* trunk(std::string name, const Sprite& sprite = {});
    SpriteRenderer* arm(float x);
    SpriteRenderer* foot(float x, const Sprite& sprite = {});
    SpriteRenderer* heldGood(float x, float y);

   private:
    Figure& figure_;
  };

  // Both points are in the world.
  Tween walk(Vec2 start, Vec2 destination, float seconds);
  void setWalking(bool walking);

 private:
  WalkAnimator* com_Animator = nullptr;
  float animatorSpeed = 1;
  Tween move_;
};

}  // namespace farshore
