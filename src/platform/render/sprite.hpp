#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/support/geometry.hpp"

namespace platform {

// A picture file among the assets. Only its size is read until it is first drawn.
struct Picture {
  static constexpr float kPixelsPerDesignPixel = 1.5F;

  std::string path;
  std::filesystem::path file;
  int width = 0;
  int height = 0;
};

// Names a picture, or nothing. Cheap to copy.
struct Sprite {
  const Picture* picture = nullptr;
  Insets border;  // In design pixels. With a border, the sprite stretches in nine slices.

  explicit operator bool() const { return picture != nullptr; }
  bool operator==(const Sprite&) const = default;

  Vec2 size() const;  // In design pixels.
  bool isSliced() const { return border != Insets{}; }
  Sprite sliced(Insets slices) const { return {picture, slices}; }
};

// Both take a path such as "Sprite/item/10101". Where there is no such picture, the first gives an
// empty sprite and the second throws.
Sprite findSprite(std::string_view path);
Sprite loadSprite(std::string_view path);

}  // namespace platform
