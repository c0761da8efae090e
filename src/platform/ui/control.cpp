/*
 * Gives buttons and toggles their response to a finger. Press and release are paired through
 * pressed_, so a second press, or a release without a press, moves nothing.
 */
#include "platform/ui/control.hpp"

#include <utility>

namespace platform {
namespace {

constexpr float kPressDepth = 3;
constexpr Color kPressTint = Color::rgb(0xe2dcd6);

}  // namespace

void Control::setEnabled(bool enabled) {
  enabled_ = enabled;
  node().grey = !enabled;
}

void Button::onPress(Vec2 /*point*/) {
  if (!showsPress || std::exchange(pressed_, true)) return;
  node().position.y += kPressDepth;
  node().tint = kPressTint;
}

void Button::onRelease() {
  if (!std::exchange(pressed_, false)) return;
  // Taken off again instead of restoring a saved position, so a move made during the press is
  // kept.
  node().position.y -= kPressDepth;
  node().tint = Color::white();
}

void Button::onTap() {
  // A copy, since the action may give the button another one.
  if (const Action action = onClick) action();
}

void Toggle::setOn(bool on) {
  if (on == on_) return;
  // Stored before the handler runs, so isOn() already gives the new state there.
  setOnSilently(on);
  if (onChanged) onChanged(on);
}

void Toggle::setOnSilently(bool on) {
  on_ = on;
  if (mark) mark->setShown(on);
}

}  // namespace platform
