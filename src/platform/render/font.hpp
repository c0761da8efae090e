#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/bitmap.hpp"

namespace platform {

// One typeface at any size. Sizes are in pixels to the em.
class Font {
 public:
  explicit Font(const std::filesystem::path& file);
  ~Font();

  bool hasGlyph(char32_t codePoint) const;
  // How far the glyph moves the pen at size 1. Widths scale exactly, so text breaks into the same
  // lines on every screen.
  float advance(char32_t codePoint);
  // One line with the middle of its letters at half the bitmap's height, and `outline` pixels of
  // `outlineColor` all round.
  Bitmap render(const std::string& text, int size, Color color, int outline, Color outlineColor);

 private:
  struct Face;

  std::unique_ptr<Face> face_;
  std::unordered_map<char32_t, float> advances_;
};

// The font among the assets, opened on first use.
Font& assetFont();

}  // namespace platform
