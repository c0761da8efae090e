#pragma once

#include <vector>

#include "platform/scene/node.hpp"

namespace platform {

class Painter;

// The root of an interface: a box that covers the screen, in design pixels. Within it, later
// objects are in front of earlier ones.
class Canvas final : public Visual {
 public:
  explicit Canvas(Vec2 referenceSize, int order = 0) : referenceSize(referenceSize), order(order) {}

  Vec2 referenceSize;
  float match = 0;  // 0 fits the reference width to the screen, 1 the reference height.
  int order;        // A higher order is in front. Every canvas is in front of the world.

  float screenPixelsPerUnit() const;
  Vec2 size() const;
  Transform toScreen() const;

  // The shown overlays, back to front. None is looked for inside a box that clips.
  std::vector<Node*> overlays() const;

  void paint(const Painter& screen) const;
  // The frontmost solid object at a screen point.
  Node* solidAt(Vec2 screenPoint) const;

 private:
  // The canvas's own object and then its overlays.
  std::vector<Node*> laidOutSheets() const;
};

// The shown canvases below `root`, back to front.
std::vector<const Canvas*> shownCanvases(const Node& root);

// The parent that a touch is passed up to: an overlay has none.
Node* touchParent(const Node& node);

// The layout is worked out when it is needed, so each of these sees every change made before it.
// They are for objects that are shown in a canvas.
Vec2 sizeOf(const Node& node);
Rect screenRect(const Node& node);
Vec2 screenToLocal(const Node& node, Vec2 screenPoint);  // From the object's top left corner.
// Sets the object's `position` so that its pivot stands at the screen point.
void moveToScreenPoint(Node& node, Vec2 screenPoint);

}  // namespace platform
