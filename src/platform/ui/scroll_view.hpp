#pragma once

#include "platform/ui/graphic.hpp"

namespace platform {

// A window on its first child, which is moved by dragging, flinging and the wheel. Its axis is the
// `scrolls` of its object's layout.
class ScrollView final : public Graphic {
 public:
  Color barColor = Color::black().withAlpha(0.25F);

  Node& content() const { return *node().children().front(); }
  // How far the content has been moved on, in design pixels.
  float offset() const { return offset_; }
  float maxOffset() const;
  void scrollTo(float offset);
  void scrollToStart();
  // Scrolls as little as shows all of `target`.
  void reveal(const Node& target);

  // The part of a screen distance that lies along the axis, in design pixels.
  float along(Vec2 screenDistance) const;
  // Stops it, and says whether it was still moving fast.
  bool grab();
  void dragBy(float distance);
  void letGo() { held_ = false; }

  void paintOverChildren(const Painter& painter, const Rect& box) const override;

 protected:
  void onUpdate(float frameTime) override;
  void onHidden() override;

 private:
  bool isVertical() const { return node().layout().scrolls == Axis::Vertical; }
  float lengthOf(Vec2 size) const { return isVertical() ? size.y : size.x; }
  void moveContent(float offset);

  float offset_ = 0;
  float velocity_ = 0;
  float draggedThisFrame_ = 0;
  bool held_ = false;
};

}  // namespace platform
