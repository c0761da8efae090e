/*
 * Turns nested drawing calls into a flat `DrawList` in output pixels. A `Painter` is a value:
 * entering a node, clipping or fading returns a changed copy, so nothing leaks back to the parent,
 * while the copies append to one shared list. `add` settles colour, alpha, clip and place, and
 * `piece` and `text` then complete the stamp. Stamps are sized by `pixelsPerUnit_` and not by the
 * full transform, so they can stay equal while a thing fades, turns or grows.
 */
#include "platform/render/painter.hpp"

#include <array>

namespace platform {
namespace {

// Thinner than this, a thing is edge-on or scaled away.
constexpr float kLeastScale = 0.01F;

// Halves go up below zero as well, so -1.5 gives -1, and moving by whole pixels never changes how
// an edge is rounded.
int nearest(float value) { return static_cast<int>(std::floor(value + 0.5F)); }

// Neighbours that share an edge still do after this.
PixelRect snapEdges(const Rect& rect) {
  // With edges at 0.4, 10.5 and 20.6, the first box spans 0 to 11 and the second starts at 11.
  // Rounding the width of 10.1 to 10 would leave a gap.
  const int left = nearest(rect.x);
  const int top = nearest(rect.y);
  return {left, top, nearest(rect.right()) - left, nearest(rect.bottom()) - top};
}

// A thing that moves keeps its size after this.
PixelRect snapSize(const Rect& rect) {
  // A width of 10.1 is 10 at every position, where rounded edges would make it 10 or 11 in turn.
  return {nearest(rect.x), nearest(rect.y), nearest(rect.width), nearest(rect.height)};
}

Vec2 scaleOf(const Transform& transform) {
  return {transform.xAxis.length(), transform.yAxis.length()};
}

}  // namespace

Painter::Painter(DrawList& list, const Transform& toOutput, const Rect& clip)
    : list_(&list), toOutput_(toOutput), clip_(clip), pixelsPerUnit_(toOutput.xAxis.length()) {}

Painter Painter::inSpace(const Transform& space) const {
  Painter painter = transformed(space);
  // A change of units and not a scaling, so stamps are made at the new size and `isInvisible` does
  // not take it for shrinking.
  painter.pixelsPerUnit_ *= space.xAxis.length();
  return painter;
}

Painter Painter::inside(const Node& node) const {
  Painter painter = transformed(node.localTransform());
  painter.alpha_ *= node.alpha;
  painter.tint_ = tint_ * node.tint;
  painter.grey_ |= node.grey;
  return painter;
}

Painter Painter::transformed(const Transform& transform) const {
  Painter painter = *this;
  painter.toOutput_ = toOutput_ * transform;
  return painter;
}

Painter Painter::clippedTo(const Rect& rect) const {
  Painter painter = *this;
  // The clip is kept in output pixels as an upright box, so a turned rectangle clips to its
  // bounds.
  painter.clip_ = clip_.intersection(toOutput_.bounds(rect));
  return painter;
}

Painter Painter::faded(float alpha) const {
  Painter painter = *this;
  painter.alpha_ *= alpha;
  return painter;
}

Painter Painter::greyed() const {
  Painter painter = *this;
  painter.grey_ = true;
  return painter;
}

bool Painter::canShow(const Rect& rect) const {
  return !clip_.intersection(toOutput_.bounds(rect)).empty();
}

bool Painter::isInvisible() const {
  const Vec2 scale = scaleOf(toOutput_) / pixelsPerUnit_;
  return alpha_ <= 0 || scale.x < kLeastScale || scale.y < kLeastScale || clip_.empty();
}

// The reference points into the list and is good only until the next command is added.
DrawCommand& Painter::add(const Rect& rect, Color color) const {
  DrawCommand& command = list_->emplace_back();
  // Transparency goes into the command and not the stamp, so a thing that fades keeps its stamp.
  command.stamp.color = (color * tint_).withAlpha(1);
  command.stamp.grey = grey_;
  // The limit of 1 keeps the product within 255, which is all the field can hold.
  command.alpha = nearest(static_cast<float>(color.a) * std::min(alpha_, 1.F));
  command.clip = snapEdges(clip_);
  // Upright things, mirrored sideways or not, snap by their edges. The others get the box they
  // would have unturned, around the same centre, and an angle.
  if (toOutput_.yAxis.x == 0 && toOutput_.yAxis.y > 0) {
    command.area = snapEdges(toOutput_.bounds(rect));
  } else {
    command.area =
        snapSize(Rect::around(toOutput_(rect.center()), rect.size() * scaleOf(toOutput_)));
    // A y axis of (-1, 0) gives 90 degrees, a quarter turn clockwise on the screen.
    command.rotation = std::atan2(-toOutput_.yAxis.x, toOutput_.yAxis.y) * 180 / kPi;
  }
  return command;
}

void Painter::fill(const Rect& rect, Color color) const {
  if (color.a > 0 && canShow(rect)) add(rect, color);
}

// Gives null when nothing was added, so callers have to test the result before they change it.
DrawCommand* Painter::piece(const Picture& picture, const PixelRect& source, const Rect& rect,
                            Color tint) const {
  if (source.empty() || rect.empty() || !canShow(rect)) return nullptr;
  DrawCommand& command = add(rect, tint);
  command.stamp.picture = &picture;
  command.stamp.source = source;
  command.stamp.width = std::max(1, nearest(rect.width * pixelsPerUnit_));
  command.stamp.height = std::max(1, nearest(rect.height * pixelsPerUnit_));
  // A negative determinant means the picture is flipped, which neither the area nor the angle can
  // express.
  command.stamp.mirrored = toOutput_.determinant() < 0;
  return &command;
}

void Painter::sprite(const Sprite& sprite, const Rect& rect, Color tint, float flash) const {
  if (!sprite) return;
  if (sprite.isSliced()) return slices(sprite, rect, tint);

  const Picture& picture = *sprite.picture;
  DrawCommand* command = piece(picture, {0, 0, picture.width, picture.height}, rect, tint);
  if (!command) return;
  // Rounding alone must not make a moving sprite a pixel wider, which would stretch it.
  if (std::abs(command->area.width - command->stamp.width) <= 1 &&
      std::abs(command->area.height - command->stamp.height) <= 1) {
    command->area.width = command->stamp.width;
    command->area.height = command->stamp.height;
  }
  if (flash <= 0) return;
  // A copy, because `push_back` may move the list and leave `command` dangling. The white picture
  // lies over the normal one: alpha 200 with a flash of 0.5 gives it 100.
  DrawCommand flashed = *command;
  flashed.stamp.white = true;
  flashed.alpha = nearest(static_cast<float>(flashed.alpha) * std::min(flash, 1.F));
  list_->push_back(std::move(flashed));
}

void Painter::slices(const Sprite& sprite, const Rect& rect, Color tint) const {
  const Picture& picture = *sprite.picture;
  const Insets& border = sprite.border;
  // A box too small for the corners gets smaller corners.
  const float fit = std::min({1.F, rect.width / std::max(border.total().x, 1.F),
                              rect.height / std::max(border.total().y, 1.F)});
  const auto pixels = [](float length) { return nearest(length * Picture::kPixelsPerDesignPixel); };
  // These cuts are in pixels of the picture and leave out `fit`, so a smaller corner still shows
  // the whole corner of the picture.
  const std::array sourceX{0, pixels(border.left), picture.width - pixels(border.right),
                           picture.width};
  const std::array sourceY{0, pixels(border.top), picture.height - pixels(border.bottom),
                           picture.height};
  const std::array x{rect.x, rect.x + border.left * fit, rect.right() - border.right * fit,
                     rect.right()};
  const std::array y{rect.y, rect.y + border.top * fit, rect.bottom() - border.bottom * fit,
                     rect.bottom()};
  const bool atRest = std::abs(toOutput_.xAxis.x / pixelsPerUnit_ - 1) < 1e-4F &&
                      std::abs(toOutput_.yAxis.y / pixelsPerUnit_ - 1) < 1e-4F;

  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      const PixelRect source{sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column],
                             sourceY[row + 1] - sourceY[row]};
      DrawCommand* command =
          piece(picture, source,
                {x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]}, tint);
      // Snapped edges can make a slice 11 pixels wide where its stamp was rounded to 10. Unscaled
      // and unturned, it takes the size of its area and need not be stretched.
      if (command && atRest) {
        command->stamp.width = std::max(1, command->area.width);
        command->stamp.height = std::max(1, command->area.height);
      }
    }
  }
}

void Painter::text(const std::string& text, Vec2 start, float size, Color color, float outline,
                   Color outlineColor) const {
  // The empty box leaves only a position in the area. The width of the text is not known here, so
  // no `canShow` test comes first.
  DrawCommand& command = add({start.x, start.y, 0, 0}, color);
  command.stamp.text = text;
  // Rounded down, so that a line is never wider than it was measured.
  command.stamp.height = std::max(1, static_cast<int>(size * pixelsPerUnit_ + 0.2F));
  // A thin outline stays visible: 0.3 pixels become 1, and only an outline of zero or less gives
  // none.
  command.stamp.outline = outline > 0 ? std::max(1, nearest(outline * pixelsPerUnit_)) : 0;
  command.stamp.outlineColor = outlineColor;
  // Holds just the scaling on top of `pixelsPerUnit_`, so text that grows keeps its stamp.
  command.textScale = scaleOf(toOutput_) / pixelsPerUnit_;
}

}  // namespace platform
