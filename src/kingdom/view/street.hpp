#pragma once

// Lays out a kingdom in the pixels of its pictures: a strip of 720 x 340, y downwards.

#include <string>

#include "core/prelude.hpp"
#include "core/theme/metrics.hpp"
#include "platform/render/world_view.hpp"

namespace farshore::street {

inline constexpr Vec2 kSize{metrics::kDesignSize.x, metrics::kStripHeight};
inline constexpr float kPixelsPerUnit = metrics::kPixelsPerUnit;

// What lies flat is drawn first. Of all that stands, whoever stands lower is in front.
enum Layer { kGround = -5, kLandscape, kFloor, kLandmark, kFence, kStanding, kFlying, kBorder };
// Of several things under one finger, the last of these takes it.
enum TapOrder { kPlotTap, kArticleTap, kThiefTap };

constexpr Vec2 extent(float width, float height) { return Vec2{width, height} / kPixelsPerUnit; }
constexpr Vec2 offset(float right, float down) { return extent(right, -down); }
// A point of the strip, in the space of its kingdom.
constexpr Vec2 point(float x, float y) { return offset(x - kSize.x / 2, y - kSize.y / 2); }

inline constexpr Vec2 kBottomCentre{0.5F, 1};

struct Placing {
  Vec2 position = {};
  Vec2 pivot = {0.5F, 0.5F};
  std::optional<Vec2> size = {};
  int layer = kStanding;
};

Element picture(std::string name, const Placing& placing, const Sprite& sprite = {});
// Makes all of the object's pictures one thing, drawn in the order of the tree.
void drawAsOne(Node& node);
void showPicture(SpriteRenderer& renderer, const Sprite& sprite);

}  // namespace farshore::street
