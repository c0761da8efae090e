#pragma once

#include <array>
#include <limits>
#include <optional>

#include "platform/support/geometry.hpp"

namespace platform {

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

enum class Flow { Stack, Row, Column, Grid };
enum class Align { Auto, Start, Center, End, Stretch };
enum class Axis { Horizontal, Vertical };

// How an object takes part in its parent's layout.
enum class Placement {
  InFlow,
  Floating,  // Anchored in the parent's whole frame; takes no room and may hang over the edge.
  Pinned,    // Its pivot stands at `position`, measured from the parent's top left corner.
  Overlay,   // Covers the canvas, wherever it stands in the tree, in front of all that is not one.
};

// The layout rules of an interface object, in design pixels. With no size given, an object fits its
// content.
struct Layout {
  // How it arranges its children.
  Flow flow = Flow::Stack;
  float gap = 0;
  Insets padding;
  Align align = Align::Auto;     // Across the flow. Auto: rows centre, everything else stretches.
  Align justify = Align::Start;  // Along the flow.
  int columns = 1;
  bool clips = false;
  std::optional<Axis> scrolls;  // Children may be as long as they like along this axis.

  // How it stands in its parent.
  Placement placement = Placement::InFlow;
  int layer = 0;  // Overlays stack by layer, and within a layer in the order they were shown.
  std::optional<float> width;
  std::optional<float> height;
  Vec2 minSize;
  Vec2 maxSize{kUnbounded, kUnbounded};
  float grow = 0;  // Its share of the room left along a row or column.
  Insets margin;
  Align alignX = Align::Auto;
  Align alignY = Align::Auto;
  Vec2 pivot{0.5F, 0.5F};  // The point it scales and rotates about, as a fraction of its size.
};

// What the last layout pass found, kept until something inside the object changes.
struct LayoutResult {
  struct Measurement {
    float maxWidth = -1;
    Vec2 size;
  };

  Rect frame;  // In the parent's coordinates.
  bool arranged = false;
  std::array<Measurement, 2> measurements;  // A row asks twice: unbounded, then for its share.
};

}  // namespace platform
