#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/support/color.hpp"

namespace platform {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool empty() const { return width <= 0 || height <= 0; }
  PixelRect intersection(const PixelRect& other) const {
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    return {left, top, std::min(x + width, other.x + other.width) - left,
            std::min(y + height, other.y + other.height) - top};
  }
  bool operator==(const PixelRect&) const = default;
};

// Pixels in memory, with straight alpha.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Color color = {0, 0, 0, 0});
  static Bitmap load(const std::filesystem::path& file);
  // Resamples as it reads, which for a large picture saves much time and memory.
  static Bitmap load(const std::filesystem::path& file, int width, int height);
  void savePng(const std::filesystem::path& file) const;

  int width() const { return width_; }
  int height() const { return height_; }
  int pitch() const { return width_ * static_cast<int>(sizeof(Color)); }
  Color* row(int y) { return pixels_.data() + static_cast<std::ptrdiff_t>(y) * width_; }
  const Color* row(int y) const { return pixels_.data() + static_cast<std::ptrdiff_t>(y) * width_; }
  std::vector<Color>& pixels() { return pixels_; }

  // The smallest rectangle that holds every pixel that is not fully transparent.
  PixelRect visibleArea() const;
  bool isOpaque() const;
  std::optional<Color> uniformColor(const PixelRect& area) const;

  // `area` may reach past the edges, where the result is transparent.
  Bitmap cropped(const PixelRect& area) const;
  Bitmap resampled(const PixelRect& area, int width, int height) const;
  Bitmap outlined(int thickness, Color color) const;
  void mirror();

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Color> pixels_;
};

}  // namespace platform
