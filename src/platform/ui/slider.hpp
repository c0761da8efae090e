#pragma once

#include "platform/ui/control.hpp"
#include "platform/ui/image.hpp"

namespace platform {

// Picks a number from 0 to 1 by the place of a knob along a track.
class Slider final : public Control {
 public:
  std::function<void(float value)> onChanged;
  Image* fill = nullptr;  // Spans the track.
  Node* knob = nullptr;   // Pinned in the track.

  float value() const { return value_; }
  void setValue(float value);  // Calls `onChanged` if that changes it.
  void setValueSilently(float value);

  void onPress(Vec2 point) override { onDrag(point); }
  void onDrag(Vec2 point) override;
  bool keepsDrags() const override { return true; }

 protected:
  void onShown() override { placeKnob(); }
  void onUpdate(float /*frameTime*/) override { placeKnob(); }

 private:
  void placeKnob();

  float value_ = 0;
};

}  // namespace platform
