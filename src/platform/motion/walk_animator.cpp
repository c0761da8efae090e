/*
 * Moves the parts of a figure by one shared stride, a phase kept from 0 to 1; clearing the flag
 * resets it and puts the parts back where addPart found them.
 */
#include "platform/motion/walk_animator.hpp"

#include <stdexcept>

namespace platform {

WalkAnimator::WalkAnimator(std::string walkingFlag, float stridesPerSecond)
    : walkingFlag_(std::move(walkingFlag)), stridesPerSecond_(stridesPerSecond) {}

void WalkAnimator::addPart(Node& part, Swing swing) {
  parts_.push_back({&part, part.position, swing});
}

void WalkAnimator::setFlag(std::string_view flag, bool value) {
  if (flag != walkingFlag_) throw std::out_of_range("No animator flag " + std::string(flag));
  walking_ = value;
  if (walking_) return;
  stride_ = 0;
  for (const Part& part : parts_) part.node->position = part.rest;
}

void WalkAnimator::onUpdate(float frameTime) {
  if (!walking_ || speed == 0) return;
  stride_ += frameTime * speed * stridesPerSecond_;
  stride_ -= std::floor(stride_);
  // At stride 0.25 a part with positive reach is furthest forwards with velocity 0, so it is not
  // lifted; at 0 it passes its rest place at full speed and full lift.
  const float forwards = std::sin(2 * kPi * stride_);
  const float velocity = std::cos(2 * kPi * stride_);
  for (const auto& [node, rest, swing] : parts_) {
    const float raised = std::max(0.F, swing.reach < 0 ? -velocity : velocity);
    node->position =
        rest + Vec2{swing.reach * forwards, swing.lift * raised + swing.bob * std::abs(velocity)};
  }
}

}  // namespace platform
