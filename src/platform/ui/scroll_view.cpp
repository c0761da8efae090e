/*
 * Shifts the content of a scrolling node, either with the finger or by its own momentum. While it
 * is held, `dragBy` moves the content and adds up the distance, which `onUpdate` turns into a
 * speed; after `letGo` that speed carries the content on and fades until it is slow or an end is
 * reached.
 */
#include "platform/ui/scroll_view.hpp"

#include <utility>

#include "platform/render/painter.hpp"
#include "platform/ui/canvas.hpp"

namespace platform {
namespace {

constexpr float kSpeedKeptEachSecond = 0.08F;
constexpr float kRestingSpeed = 12;
constexpr float kFastSpeed = 250;
constexpr float kSpeedSmoothingSeconds = 0.05F;
constexpr float kBarThickness = 4;
constexpr float kShortestBar = 36;

}  // namespace

float ScrollView::maxOffset() const {
  const Vec2 room = sizeOf(node()) - node().layout().padding.total();
  // Content of 1000 in a view of 400 with 20 of padding can move by 620; content that fits gives
  // 0.
  return std::max(0.F, lengthOf(sizeOf(content()) - room));
}

void ScrollView::moveContent(float offset) {
  offset_ = offset;
  // Only the position is rounded. The offset keeps its fraction, so that slow movement adds up.
  const float shift = -std::round(offset);
  content().position = isVertical() ? Vec2{0, shift} : Vec2{shift, 0};
}

void ScrollView::scrollTo(float offset) { moveContent(std::clamp(offset, 0.F, maxOffset())); }

void ScrollView::scrollToStart() {
  velocity_ = 0;
  moveContent(0);
}

void ScrollView::reveal(const Node& target) {
  const Rect view = screenRect(node());
  const Rect wanted = screenRect(target);
  const float before = along(wanted.origin() - view.origin());
  const float after = before + along(wanted.size() - view.size());
  velocity_ = 0;
  // In a view of 400, a target of 100 that starts at 350 sticks out by 50, so that is the distance
  // scrolled. One already in view gives 0, and one longer than the view is brought to its start.
  scrollTo(offset_ + (before < 0 ? before : std::clamp(after, 0.F, before)));
}

// The node must have a `Canvas` among its parents.
float ScrollView::along(Vec2 screenDistance) const {
  return lengthOf(screenDistance) / node().findInParents<Canvas>()->screenPixelsPerUnit();
}

bool ScrollView::grab() {
  held_ = true;
  return std::abs(std::exchange(velocity_, 0.F)) > kFastSpeed;
}

void ScrollView::dragBy(float distance) {
  // The content follows the finger, so the offset runs the other way.
  scrollTo(offset_ - distance);
  draggedThisFrame_ -= distance;
}

void ScrollView::onUpdate(float frameTime) {
  const float dragged = std::exchange(draggedThisFrame_, 0.F);
  if (held_) {
    if (frameTime <= 0) return;
    // A frame of 1/60 second moves the speed a third of the way to the latest one. A finger that
    // rests before letting go thus brings it down, and the list is not flung.
    const float blend = std::min(1.F, frameTime / kSpeedSmoothingSeconds);
    velocity_ = std::lerp(velocity_, dragged / frameTime, blend);
    return;
  }
  // Also at rest, since the content may have become shorter than the offset.
  const float wanted = offset_ + velocity_ * frameTime;
  if (wanted != 0 || offset_ != 0) scrollTo(wanted);
  velocity_ *= std::pow(kSpeedKeptEachSecond, frameTime);
  // A difference from `wanted` means that `scrollTo` stopped at an end.
  if (offset_ != wanted || std::abs(velocity_) < kRestingSpeed) velocity_ = 0;
}

void ScrollView::onHidden() {
  held_ = false;
  velocity_ = 0;
}

void ScrollView::paintOverChildren(const Painter& painter, const Rect& box) const {
  const float hidden = maxOffset();
  if (hidden < 1) return;
  const float view = lengthOf(box.size());
  // With 400 in view and 600 hidden the bar is 160 long, and at offset 300 it starts at 120.
  const float length = std::max(kShortestBar, view * view / (view + hidden));
  const float start = (view - length) * std::min(offset_ / hidden, 1.F);
  painter.fill(isVertical() ? Rect{box.width - kBarThickness, start, kBarThickness, length}
                            : Rect{start, box.height - kBarThickness, length, kBarThickness},
               barColor);
}

}  // namespace platform
