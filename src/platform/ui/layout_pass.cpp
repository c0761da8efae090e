/*
 * Lays out a tree of nodes by two functions that call themselves for the children. `measure` works
 * out the size a node would like for an offered width, and `arrange` gives it a frame and hands
 * slots to its children according to its flow. Placing a child measures it again, so sizes are
 * remembered in the node's layout result. Children in flow shape the size of their parent;
 * floating and pinned ones are placed after them and have no say in it. Frames of children are
 * relative to the corner of their parent's frame.
 */
#include "platform/ui/layout_pass.hpp"

#include <span>
#include <vector>

#include "platform/ui/graphic.hpp"

namespace platform {
namespace {

using Children = std::span<const Node* const>;

std::vector<const Node*> childrenInFlow(const Node& node) {
  std::vector<const Node*> children;
  for (const auto& child : node.children()) {
    if (child->isShown() && child->layout().placement == Placement::InFlow) {
      children.push_back(child.get());
    }
  }
  return children;
}

// The margin is taken off the offer and added to the answer, so the callers deal in outer sizes
// throughout, and `place` takes it off the slot again.
Vec2 measureWithMargin(const Node& node, float maxWidth) {
  const Vec2 margin = node.layout().margin.total();
  return measure(node, std::max(0.F, maxWidth - margin.x)) + margin;
}

// Three children with a gap of 8 need 16. The test also keeps `count - 1` from wrapping around
// when there are no children.
float gaps(const Layout& layout, std::size_t count) {
  return count > 1 ? layout.gap * static_cast<float>(count - 1) : 0;
}

float sum(const std::vector<float>& lengths) {
  float total = 0;
  for (const float length : lengths) total += length;
  return total;
}

Align orElse(Align align, Align fallback) { return align == Align::Auto ? fallback : align; }

// Stretch ends up centred, which shows when a maximum size keeps a stretched child from filling
// its slot: 200 in a room of 300 starts at 50. A length beyond the room gives a negative offset
// unless it is aligned to the start.
float offsetIn(float room, float length, Align align) {
  if (align == Align::End) return room - length;
  return align == Align::Start || align == Align::Auto ? 0 : (room - length) / 2;
}

// Those that grow share what the others leave.
void shareOut(Children children, std::vector<float>& lengths, float room) {
  // Needs one length for each child. With a room of 300, a child of 60 that does not grow and two
  // that grow by 1 and 2, the latter get 80 and 160, whatever they measured before. If none grows,
  // nothing is divided by the zero `shares`.
  float shares = 0;
  for (std::size_t i = 0; i < children.size(); ++i) {
    shares += children[i]->layout().grow;
    if (children[i]->layout().grow == 0) room -= lengths[i];
  }
  for (std::size_t i = 0; i < children.size(); ++i) {
    const float grow = children[i]->layout().grow;
    if (grow > 0) lengths[i] = std::max(0.F, room) * grow / shares;
  }
}

// When a row is too narrow, all who have no fixed width give way in proportion.
std::vector<float> rowWidths(Children children, float room) {
  std::vector<float> widths;
  float yielding = 0;
  for (const Node* child : children) {
    widths.push_back(measureWithMargin(*child, kUnbounded).x);
    if (!child->layout().width && child->layout().grow == 0) yielding += widths.back();
  }
  // Without a limit there is nothing to share out, so those that grow keep their measured widths
  // too.
  if (room == kUnbounded) return widths;

  shareOut(children, widths, room);
  // Widths of 100, 200 and a fixed 60 in a room of 300 are 60 too many; the first two yield in
  // proportion and become 80 and 160. The cap at `yielding` keeps widths from going below zero,
  // and makes the excess zero at most, so that nothing is divided, when all widths are fixed.
  // Those that grow have already been cut to zero if there is an excess.
  const float excess = std::min(sum(widths) - room, yielding);
  for (std::size_t i = 0; excess > 0 && i < children.size(); ++i) {
    if (!children[i]->layout().width) widths[i] -= excess * widths[i] / yielding;
  }
  return widths;
}

// With three columns, a gap of 10 and a width of 320, each cell is 100 wide. `columns` must not be
// zero.
float cellWidth(const Layout& layout, float width) {
  return (width - gaps(layout, layout.columns)) / static_cast<float>(layout.columns);
}

// A column is laid out as a grid of one cell to a line.
std::vector<float> lineHeights(Children children, int columns, float width) {
  // Rounded up, so that a last line that is not full counts: seven children in three columns make
  // three lines.
  std::vector<float> heights((children.size() + columns - 1) / columns);
  for (std::size_t i = 0; i < children.size(); ++i) {
    float& height = heights[i / columns];
    height = std::max(height, measureWithMargin(*children[i], width).y);
  }
  return heights;
}

Vec2 largest(Children children, float maxWidth) {
  Vec2 size;
  for (const Node* child : children) {
    const Vec2 own = measureWithMargin(*child, maxWidth);
    size = {std::max(size.x, own.x), std::max(size.y, own.y)};
  }
  return size;
}

Vec2 measureRow(const Layout& layout, Children children, float maxWidth) {
  const float between = gaps(layout, children.size());
  const std::vector<float> widths = rowWidths(children, maxWidth - between);
  // The wish is the sum of the unshrunk widths, but the heights below use the widths after
  // shrinking, since a narrower child may break its text and become taller.
  Vec2 size{std::min(sum(rowWidths(children, kUnbounded)) + between, maxWidth), 0};
  for (std::size_t i = 0; i < children.size(); ++i) {
    size.y = std::max(size.y, measureWithMargin(*children[i], widths[i]).y);
  }
  return size;
}

Vec2 measureChildren(const Node& node, float maxWidth) {
  const Layout& layout = node.layout();
  const auto children = childrenInFlow(node);
  if (layout.flow == Flow::Stack) {
    // Content that scrolls sideways may be as wide as it likes. Stacked children lie over each
    // other, so the largest one decides.
    return largest(children, layout.scrolls == Axis::Horizontal ? kUnbounded : maxWidth);
  }
  if (layout.flow == Flow::Row) return measureRow(layout, children, maxWidth);

  const float cell = cellWidth(layout, maxWidth);
  const auto heights = lineHeights(children, layout.columns, cell);
  return {
      largest(children, cell).x * static_cast<float>(layout.columns) + gaps(layout, layout.columns),
      sum(heights) + gaps(layout, heights.size())};
}

// Puts the child in its slot. Along a `bounded` axis it is made no longer than the slot.
void place(const Node& child, const Rect& outer, Align alignX, Align alignY, bool bounded = true) {
  const Layout& layout = child.layout();
  const Rect slot = outer.inset(layout.margin);
  const Vec2 room{std::max(0.F, slot.width), std::max(0.F, slot.height)};
  // What the child asks for itself goes before what its container suggests.
  alignX = orElse(layout.alignX, alignX);
  alignY = orElse(layout.alignY, alignY);

  // The width has to be settled first, because the height depends on it.
  float width = measure(child, bounded ? room.x : kUnbounded).x;
  if (alignX == Align::Stretch && !layout.width) width = std::min(room.x, layout.maxSize.x);
  float height = measure(child, width).y;
  if (!layout.height && (alignY == Align::Stretch || (bounded && height > room.y))) {
    // A child too tall for its slot is cut down to it, but not below its minimum, so it may still
    // stick out.
    height = std::max(std::min(room.y, layout.maxSize.y), layout.minSize.y);
  }
  // Whole pixels keep outlines crisp and let neighbours meet exactly.
  arrange(child, {std::round(slot.x + offsetIn(slot.width, width, alignX)),
                  std::round(slot.y + offsetIn(slot.height, height, alignY)), width, height});
}

void arrangeStack(const Layout& layout, Children children, const Rect& inner) {
  for (const Node* child : children) {
    Rect slot = inner;
    if (layout.scrolls == Axis::Vertical) {
      // The slot grows to the length of the content, or `place` would cut the child down to the
      // visible part and leave nothing to scroll.
      slot.height = std::max(slot.height, measureWithMargin(*child, slot.width).y);
    } else if (layout.scrolls == Axis::Horizontal) {
      slot.width = std::max(slot.width, measureWithMargin(*child, kUnbounded).x);
    }
    const Align align = orElse(layout.align, Align::Stretch);
    place(*child, slot, align, align);
  }
}

void arrangeRow(const Layout& layout, Children children, const Rect& inner) {
  const float between = gaps(layout, children.size());
  const std::vector<float> widths = rowWidths(children, inner.width - between);
  // `justify` shows only if room is left over; a child that grows has already taken it.
  float x = inner.x + offsetIn(inner.width, sum(widths) + between, layout.justify);
  for (std::size_t i = 0; i < children.size(); ++i) {
    place(*children[i], {x, inner.y, widths[i], inner.height}, Align::Stretch,
          orElse(layout.align, Align::Center));
    x += widths[i] + layout.gap;
  }
}

void arrangeLines(const Layout& layout, Children children, const Rect& inner) {
  const float cell = cellWidth(layout, inner.width);
  std::vector<float> heights = lineHeights(children, layout.columns, cell);
  const float between = gaps(layout, heights.size());
  // A grid keeps its measured line heights, as `shareOut` matches lengths to children one by one.
  if (layout.flow == Flow::Column) shareOut(children, heights, inner.height - between);

  float y = inner.y + offsetIn(inner.height, sum(heights) + between, layout.justify);
  for (std::size_t i = 0; i < children.size(); ++i) {
    const std::size_t line = i / layout.columns;
    const std::size_t column = i % layout.columns;
    if (column == 0 && line > 0) y += heights[line - 1] + layout.gap;
    const float x = inner.x + static_cast<float>(column) * (cell + layout.gap);
    place(*children[i], {x, y, cell, heights[line]}, orElse(layout.align, Align::Stretch),
          Align::Stretch);
  }
}

void arrangeOutOfFlow(const Node& child, Vec2 parentSize) {
  if (child.layout().placement == Placement::Floating) {
    place(child, Rect::ofSize(parentSize), Align::Stretch, Align::Stretch, false);
  } else if (child.layout().placement == Placement::Pinned) {
    // The parent's size plays no part here: the pivot of the child lies on its origin. A size of
    // 100 by 40 with a pivot of one half each way puts the corner at -50, -20.
    const Vec2 size = measure(child, kUnbounded);
    const Vec2 corner = -(size * child.layout().pivot);
    arrange(child, {corner.x, corner.y, size.x, size.y});
  }
}

}  // namespace

Vec2 measure(const Node& node, float maxWidth) {
  const Layout& layout = node.layout();
  maxWidth = layout.width.value_or(std::min(maxWidth, layout.maxSize.x));
  // One slot is for offers that reach the maximum width, the other for narrower ones. Rows ask for
  // both in turn, and with a single slot each answer would push out the other.
  auto& known = node.layoutResult().measurements[maxWidth >= layout.maxSize.x ? 0 : 1];
  if (known.maxWidth == maxWidth) return known.size;

  Vec2 size;
  // With both sides fixed, the children need not be measured at all.
  if (!layout.width || !layout.height) {
    const Vec2 padding = layout.padding.total();
    size = measureChildren(node, std::max(0.F, maxWidth - padding.x)) + padding;
    if (const auto* graphic = dynamic_cast<const Graphic*>(node.visual())) {
      const Vec2 wanted = graphic->preferredSize(maxWidth);
      size = {std::max(size.x, wanted.x), std::max(size.y, wanted.y)};
    }
  }
  // The minimum is applied last, so it wins over both the maximum and the offer: a minimum of 80
  // stays 80 in an offer of 50.
  size.x = layout.width.value_or(std::max(std::min(size.x, maxWidth), layout.minSize.x));
  size.y = layout.height.value_or(std::max(std::min(size.y, layout.maxSize.y), layout.minSize.y));
  known = {maxWidth, size};
  return size;
}

void arrange(const Node& node, const Rect& frame) {
  LayoutResult& result = node.layoutResult();
  // Comparing sizes is enough: a node that merely moved takes its children along, because their
  // frames are relative to it.
  const bool unchanged = result.arranged && result.frame.size() == frame.size();
  result.frame = frame;
  result.arranged = true;
  if (unchanged || node.children().empty()) return;

  const Layout& layout = node.layout();
  const auto children = childrenInFlow(node);
  const Rect inner = Rect::ofSize(frame.size()).inset(layout.padding);
  switch (layout.flow) {
    case Flow::Stack: arrangeStack(layout, children, inner); break;
    case Flow::Row: arrangeRow(layout, children, inner); break;
    case Flow::Column:
    case Flow::Grid: arrangeLines(layout, children, inner); break;
  }
  for (const auto& child : node.children()) {
    if (child->isShown()) arrangeOutOfFlow(*child, frame.size());
  }
}

}  // namespace platform
