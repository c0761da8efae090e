#pragma once

#include <optional>

#include "platform/render/sprite.hpp"
#include "platform/scene/node.hpp"

namespace platform {

class Painter;

// Something drawn in the world. Within its sorting group a higher `order` is in front, and equal
// orders follow the tree.
class WorldVisual : public Visual {
 public:
  int order = 0;

  // `painter` is in the object's own space.
  virtual void paint(const Painter& painter) const = 0;
};

// Draws a sprite at its object.
class SpriteRenderer final : public WorldVisual {
 public:
  Sprite sprite;
  Vec2 pivot{0.5F, 0.5F};    // The picture's point at the object, from its top left to (1, 1).
  std::optional<Vec2> size;  // In design pixels. Sharper and faster than a lasting scale.
  float flash = 0;           // From 0 to 1, all white.

  void paint(const Painter& painter) const override;
};

// Draws everything below its object as one thing.
class SortingGroup final : public WorldVisual {
 public:
  bool lowerInFront = false;  // Among equal orders, whoever stands lower is in front.
  std::optional<Rect> clip;   // In the object's own space.

  void paint(const Painter& painter) const override;
};

// Paints the world below `root`, leaving out the canvases.
void paintWorld(const Node& root, const Painter& screen);

}  // namespace platform
