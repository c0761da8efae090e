#pragma once

#include <optional>

#include "platform/ui/box_collider.hpp"
#include "platform/ui/control.hpp"
#include "platform/ui/scroll_view.hpp"

namespace platform {

class TextField;

// Hands the finger, the wheel and the keys to whoever they are for. Points are screen points.
class Input {
 public:
  void press(Vec2 point);
  void move(Vec2 point);
  void release(Vec2 point);
  // Ends the touch without a tap.
  void cancel();
  void wheel(Vec2 point, float notches);

  void pressBack() { backPressed_ = true; }
  // True during the one frame after the back key went down.
  bool wasBackPressed() const { return backPressed_; }
  void endFrame() { backPressed_ = false; }

  void focus(TextField& field);
  TextField* focusedField() const;

  // The control or collider that a finger at the point would reach.
  static Component* receiverAt(Vec2 point);

 private:
  struct Touch {
    Vec2 start;
    Vec2 last;
    Handle<Control> control;
    Handle<ScrollView> scroller;
    Handle<BoxCollider> hovered;
    bool inWorld = false;
    bool scrolling = false;
  };

  void hover(Vec2 point);
  void dragInInterface(Vec2 point);

  std::optional<Touch> touch_;
  Handle<TextField> focused_;
  bool backPressed_ = false;
};

// The input of the live runtime.
Input& input();

}  // namespace platform
