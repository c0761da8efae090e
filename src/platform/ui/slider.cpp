#include "platform/ui/slider.hpp"

#include "platform/ui/canvas.hpp"

namespace platform {

void Slider::setRange(float min, float max) {
  min_ = min;
  max_ = std::max(min, max);
  setValue(value_);
}

void Slider::setValue(float value) {
  const float before = value_;
  setValueSilently(value);
  if (value_ != before && onChanged) onChanged(value_);
}

void Slider::setValueSilently(float value) {
  value_ = std::clamp(wholeNumbers ? std::round(value) : value, min_, max_);
}

void Slider::onDrag(Vec2 point) {
  const Node& track = fill->node();
  const float fraction = screenToLocal(track, point).x / sizeOf(track).x;
  if (std::isfinite(fraction)) setValue(std::lerp(min_, max_, std::clamp(fraction, 0.F, 1.F)));
}

void Slider::placeKnob() {
  const float fraction = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
  fill->setFillAmount(fraction);
  knob->position = sizeOf(*knob->parent()) * Vec2{fraction, 0.5F};
}

}  // namespace platform
