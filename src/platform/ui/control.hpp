#pragma once

#include <functional>

#include "platform/scene/node.hpp"

namespace platform {

using Action = std::function<void()>;

// Something in the interface that a finger works. It gets the touches on its object and on every
// solid object below that which no other control is nearer to. Points are screen points.
class Control : public Component {
 public:
  bool isEnabled() const { return enabled_; }
  // A disabled control is grey. It still takes a finger, and does nothing with it.
  void setEnabled(bool enabled);

  virtual void onPress(Vec2 /*point*/) {}
  virtual void onDrag(Vec2 /*point*/) {}
  virtual void onRelease() {}
  // After the release, if the finger is still on the control and has not scrolled anything.
  virtual void onTap() {}
  // Whether a drag that begins here stays here, rather than scrolling a list around it.
  virtual bool keepsDrags() const { return false; }

 protected:
  void onCreated() override { node().solid = true; }

 private:
  bool enabled_ = true;
};

// Sinks and darkens under a finger, and acts on a tap.
class Button : public Control {
 public:
  explicit Button(Action onClick = {}) : onClick(std::move(onClick)) {}

  Action onClick;
  bool showsPress = true;

  void onPress(Vec2 point) override;
  void onRelease() override;
  void onTap() override;

 protected:
  void onHidden() override { onRelease(); }

 private:
  bool pressed_ = false;
};

// A check box.
class Toggle final : public Button {
 public:
  std::function<void(bool isOn)> onChanged;
  Node* mark = nullptr;  // Shown while it is on.

  bool isOn() const { return on_; }
  void setOn(bool on);  // Calls `onChanged` if that changes it.
  void setOnSilently(bool on);

  void onTap() override { setOn(!on_); }

 private:
  bool on_ = false;
};

}  // namespace platform
