/*
 * Turns a press or drag into a fraction of the track's width, and redraws fill and knob from it
 * every update.
 */
#include "platform/ui/slider.hpp"

#include "platform/ui/canvas.hpp"

namespace platform {

void Slider::setValue(float value) {
  const float before = value_;
  setValueSilently(value);
  if (value_ != before && onChanged) onChanged(value_);
}

void Slider::setValueSilently(float value) { value_ = std::clamp(value, 0.F, 1.F); }

void Slider::onDrag(Vec2 point) {
  const Node& track = fill->node();
  const float fraction = screenToLocal(track, point).x / sizeOf(track).x;
  // A track of zero width gives infinity or NaN, which leaves the value alone.
  if (std::isfinite(fraction)) setValue(fraction);
}

void Slider::placeKnob() {
  fill->setFillAmount(value_);
  knob->position = sizeOf(*knob->parent()) * Vec2{value_, 0.5F};
}

}  // namespace platform
