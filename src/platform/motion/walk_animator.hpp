#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/node.hpp"

namespace platform {

// Walks a figure made of separate parts: while its flag is set, each part swings about the place
// where it stood when it was added.
class WalkAnimator : public Component {
 public:
  struct Swing {
    float reach = 0;  // Forwards and back, once a stride; negative for the opposite limb.
    float lift = 0;   // Up, while it swings forwards.
    float bob = 0;    // Up, at every step.
  };

  WalkAnimator(std::string walkingFlag, float stridesPerSecond);

  float speed = 1;  // Playback speed; 0 freezes the pose.

  void addPart(Node& part, Swing swing);
  void setFlag(std::string_view flag, bool value);
  bool isWalking() const { return walking_; }

 protected:
  void onUpdate(float frameTime) override;

 private:
  struct Part {
    Node* node;
    Vec2 rest;
    Swing swing;
  };

  std::string walkingFlag_;
  float stridesPerSecond_;
  std::vector<Part> parts_;
  float stride_ = 0;
  bool walking_ = false;
};

}  // namespace platform
