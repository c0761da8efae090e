#pragma once

#include <string>

#include "platform/render/draw_list.hpp"
#include "platform/scene/node.hpp"

namespace platform {

// Writes draw commands for one object, in that object's own coordinates with y down. A painter for
// a child is a changed copy of its parent's.
class Painter {
 public:
  // `toOutput` maps the painter's coordinates to output pixels.
  Painter(DrawList& list, const Transform& toOutput, const Rect& clip);

  // Enters a space whose unit is another size, such as a canvas: pictures stay sharp there.
  Painter inSpace(const Transform& space) const;
  // Enters an object. Its scale is taken to be passing, and stretches what was prepared.
  Painter inside(const Node& node) const;
  Painter transformed(const Transform& transform) const;
  Painter clippedTo(const Rect& rect) const;
  Painter faded(float alpha) const;
  Painter greyed() const;

  bool canShow(const Rect& rect) const;
  bool isInvisible() const;

  void fill(const Rect& rect, Color color) const;
  void sprite(const Sprite& sprite, const Rect& rect, Color tint, float flash = 0) const;
  // `start` is the middle of the text's left edge.
  void text(const std::string& text, Vec2 start, float size, Color color, float outline,
            Color outlineColor) const;

 private:
  DrawCommand& add(const Rect& rect, Color color) const;
  DrawCommand* piece(const Picture& picture, const PixelRect& source, const Rect& rect,
                     Color tint) const;
  void slices(const Sprite& sprite, const Rect& rect, Color tint) const;

  DrawList* list_;
  Transform toOutput_;
  Rect clip_;
  float pixelsPerUnit_;
  float alpha_ = 1;
  Color tint_;
  bool grey_ = false;
};

}  // namespace platform
