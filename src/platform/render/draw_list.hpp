#pragma once

#include <string>
#include <vector>

#include "platform/render/bitmap.hpp"
#include "platform/render/sprite.hpp"

namespace platform {

// Everything that decides the pixels of one piece of picture or one run of text, at the size it
// has when nothing scales it. With neither picture nor text it is a plain colour.
struct Stamp {
  const Picture* picture = nullptr;
  PixelRect source;
  int width = 0;
  int height = 0;  // For text, its size.
  std::string text;
  int outline = 0;
  Color outlineColor;
  Color color;  // Always opaque.
  bool grey = false;
  bool white = false;
  bool mirrored = false;

  bool operator==(const Stamp&) const = default;
};

struct DrawCommand {
  Stamp stamp;
  // A picture fills `area`. Text begins at the middle of its left edge, and `textScale` sizes it.
  PixelRect area;
  Vec2 textScale;
  float rotation = 0;
  std::uint8_t alpha = 255;
  PixelRect clip;

  bool operator==(const DrawCommand&) const = default;
};

// One frame, back to front, in output pixels. Equal lists make equal frames.
using DrawList = std::vector<DrawCommand>;

}  // namespace platform
