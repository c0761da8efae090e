/*
 * Turns finger and wheel events at screen points into calls on controls, lists and colliders.
 * `press` decides once whether a touch belongs to the interface or to the world, and that choice
 * stays in `touch_` until `cancel` empties it. While the touch lasts, `move` leads either to
 * `dragInInterface` or to `hover`; `release` moves one last time, cancels, and then taps if the
 * control is still the one under the finger. Whatever is solid on a canvas hides the colliders
 * behind it.
 */
#include "platform/ui/input.hpp"

#include <utility>

#include "platform/render/camera.hpp"
#include "platform/render/world_view.hpp"
#include "platform/scene/stage.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/text_field.hpp"

namespace platform {
namespace {

// In design pixels.
constexpr float kDragThreshold = 12;
constexpr float kWheelStep = 90;
// In screen pixels: a quick swipe is followed in steps too short to jump over anything.
constexpr float kSwipeStep = 16;

Node* solidAt(Vec2 point) {
  const auto canvases = shownCanvases(stage().root());
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    if (Node* node = (*canvas)->solidAt(point)) return node;
  }
  return nullptr;
}

// What a group clips away cannot be seen, so it cannot be touched there either.
bool isWithinClips(const Node& node, Vec2 inWorld) {
  for (const Node* around = &node; around; around = around->parent()) {
    const auto* group = dynamic_cast<const SortingGroup*>(around->visual());
    if (group && group->clip && !around->worldTransform().bounds(*group->clip).contains(inWorld)) {
      return false;
    }
  }
  return true;
}

// The highest order wins, and among equals the one visited last: with orders 2, 5 and 5 under the
// point, the third is returned.
BoxCollider* colliderAt(Vec2 point) {
  const Vec2 inWorld = camera().screenToWorld(point);
  BoxCollider* top = nullptr;
  stage().root().forEachShown([&](const Node& node) {
    auto* collider = node.find<BoxCollider>();
    if (collider && collider->takesPointer() && (!top || collider->order >= top->order) &&
        collider->worldBounds().contains(inWorld) && isWithinClips(node, inWorld)) {
      top = collider;
    }
  });
  return top;
}

Control* controlAround(const Node* node) {
  for (; node; node = touchParent(*node)) {
    if (auto* control = node->find<Control>()) return control;
  }
  return nullptr;
}

// The nearest list around the object that has anywhere to go.
ScrollView* scrollerAround(const Node* node) {
  for (; node; node = touchParent(*node)) {
    auto* scroller = node->find<ScrollView>();
    if (scroller && scroller->maxOffset() > 0) return scroller;
  }
  return nullptr;
}

void call(const Action& handler) {
  if (handler) stage().betweenFrames(Action(handler));
}

}  // namespace

// An interface node with no control around it still blocks the point: the answer is then null, not
// the collider behind.
Component* Input::receiverAt(Vec2 point) {
  if (const Node* node = solidAt(point)) return controlAround(node);
  return colliderAt(point);
}

void Input::press(Vec2 point) {
  cancel();
  const Node* node = solidAt(point);
  touch_ = Touch{point, point, {}, scrollerAround(node), {}, !node};
  if (!node) {
    // The collider hears of the press first and then, since nothing was hovered yet, of being
    // entered.
    if (const BoxCollider* collider = colliderAt(point)) call(collider->onPointerDown);
    return hover(point);
  }
  // A finger that stops a flying list is not tapping what happened to be under it.
  if (touch_->scroller && touch_->scroller->grab()) return;
  if (Control* control = controlAround(node); control && control->isEnabled()) {
    touch_->control = control;
    call([&] { control->onPress(point); });
  }
}

void Input::move(Vec2 point) {
  if (!touch_) return;
  if (touch_->inWorld) {
    const Vec2 way = point - touch_->last;
    // A way of 50 pixels gives four steps of 12.5. No movement gives no steps, so the division by
    // `steps` is not reached.
    const int steps = static_cast<int>(std::ceil(way.length() / kSwipeStep));
    for (int step = 1; step <= steps; ++step) {
      hover(touch_->last + way * (static_cast<float>(step) / static_cast<float>(steps)));
    }
  } else {
    dragInInterface(point);
  }
  touch_->last = point;
}

void Input::hover(Vec2 point) {
  BoxCollider* collider = solidAt(point) ? nullptr : colliderAt(point);
  // Storing null on the way out lets the same collider be entered again later.
  if (std::exchange(touch_->hovered, collider).get() != collider && collider) {
    call(collider->onPointerEnter);
  }
}

void Input::dragInInterface(Vec2 point) {
  Control* control = touch_->control.get();
  if (control && control->keepsDrags()) {
    if (control->isShownInTree()) call([&] { control->onDrag(point); });
    return;
  }
  ScrollView* scroller = touch_->scroller.get();
  if (!scroller || !scroller->isShownInTree()) return;
  // Measured from the start of the touch, so that a slow drag gets there too.
  if (!touch_->scrolling && std::abs(scroller->along(point - touch_->start)) > kDragThreshold) {
    touch_->scrolling = true;
    // Without its control the touch can no longer end in a tap.
    touch_->control = {};
    if (control) control->onRelease();
  }
  // The way up to the threshold is not made up for: when the finger goes from 10 to 14, the list
  // moves by 4.
  if (touch_->scrolling) scroller->dragBy(scroller->along(point - touch_->last));
}

void Input::release(Vec2 point) {
  if (!touch_) return;
  move(point);
  Control* control = touch_->control.get();
  // A pressed button has sunk a little, and either of its two places counts.
  const bool onSunken = control && receiverAt(point) == control;
  cancel();
  if (control && control->isEnabled() && (onSunken || receiverAt(point) == control)) {
    call([&] { control->onTap(); });
  }
}

void Input::cancel() {
  // Emptied before the callbacks, so that they find no touch if they come back here.
  const auto touch = std::exchange(touch_, std::nullopt);
  if (!touch) return;
  if (touch->scroller) touch->scroller->letGo();
  if (touch->control) touch->control->onRelease();
}

void Input::wheel(Vec2 point, float notches) {
  if (touch_) return;
  if (ScrollView* scroller = scrollerAround(solidAt(point))) {
    // A positive notch lowers the offset, say from 200 to 110, and `scrollTo` stops it at the
    // ends.
    scroller->scrollTo(scroller->offset() - notches * kWheelStep);
  }
}

void Input::focus(TextField& field) { focused_ = &field; }

// A hidden field is not reported but stays remembered, so it has the focus again once it is shown.
TextField* Input::focusedField() const {
  return focused_ && focused_->isShownInTree() ? focused_.get() : nullptr;
}

}  // namespace platform
