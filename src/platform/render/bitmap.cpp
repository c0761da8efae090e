#include "platform/render/bitmap.hpp"

#include <SDL_image.h>

#include <array>
#include <cmath>

#include "platform/render/sdl_surface.hpp"

namespace platform {
namespace {

constexpr Color kClear{0, 0, 0, 0};

// A colour weighted by its alpha, so that transparent pixels lend no colour to their neighbours.
struct Mix {
  std::array<float, 4> sum{};

  static Mix of(Color color) {
    const auto part = [&](int channel) { return static_cast<float>(channel * color.a); };
    return {{part(color.r), part(color.g), part(color.b), part(1)}};
  }
  void add(const Mix& other, float weight) {
    for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += other.sum[i] * weight;
  }
  Color color() const {
    if (sum[3] < 0.5F) return kClear;
    const auto rounded = [](float value) {
      return static_cast<std::uint8_t>(static_cast<int>(2 * value + 1) / 2);
    };
    const float share = 1 / sum[3];
    return {rounded(sum[0] * share), rounded(sum[1] * share), rounded(sum[2] * share),
            rounded(sum[3])};
  }
};

// The source pixels that one new pixel covers, and its share of each.
struct Footprint {
  int first = 0;
  std::vector<float> weights;
};

// A footprint is never narrower than a source pixel, so enlarging interpolates.
std::vector<Footprint> footprints(int sourceLength, int length) {
  const double step = static_cast<double>(sourceLength) / length;
  const double half = std::max(step, 1.0) / 2;
  std::vector<Footprint> result(length);
  for (int i = 0; i < length; ++i) {
    const double from = std::max(0.0, (i + 0.5) * step - half);
    const double to = std::min<double>(sourceLength, (i + 0.5) * step + half);
    result[i].first = static_cast<int>(from);
    for (int pixel = result[i].first; pixel < to; ++pixel) {
      const double covered = std::min<double>(to, pixel + 1) - std::max<double>(from, pixel);
      result[i].weights.push_back(static_cast<float>(covered / (to - from)));
    }
  }
  return result;
}

}  // namespace

Bitmap::Bitmap(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, kClear) {}

Bitmap Bitmap::load(const std::filesystem::path& file) {
  const SurfacePtr surface(checked(IMG_Load(file.c_str()), "read " + file.string()));
  return toBitmap(*surface);
}

void Bitmap::savePng(const std::filesystem::path& file) const {
  std::vector<Color> copy = pixels_;
  const SurfacePtr surface(
      checked(SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), width_, height_, 32, pitch(),
                                                 SDL_PIXELFORMAT_RGBA32),
              "make a picture"));
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) throwSdlError("write " + file.string());
}

PixelRect Bitmap::visibleArea() const {
  int left = width_;
  int right = 0;
  int top = height_;
  int bottom = 0;
  for (int y = 0; y < height_; ++y) {
    int first = 0;
    int end = width_;
    while (first < end && row(y)[first].a == 0) ++first;
    while (first < end && row(y)[end - 1].a == 0) --end;
    if (first == end) continue;
    left = std::min(left, first);
    right = std::max(right, end);
    top = std::min(top, y);
    bottom = y + 1;
  }
  return left < right ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

bool Bitmap::isOpaque() const {
  return std::ranges::all_of(pixels_, [](Color pixel) { return pixel.a == 255; });
}

std::optional<Color> Bitmap::uniformColor(const PixelRect& area) const {
  const Color first = row(area.y)[area.x];
  for (int y = area.y; y < area.y + area.height; ++y) {
    const Color* begin = row(y) + area.x;
    if (std::count(begin, begin + area.width, first) != area.width) return std::nullopt;
  }
  return first;
}

Bitmap Bitmap::cropped(const PixelRect& area) const {
  Bitmap result(area.width, area.height);
  const int left = std::max(0, area.x);
  const int length = std::max(0, std::min(width_, area.x + area.width) - left);
  for (int y = std::max(0, area.y); y < std::min(height_, area.y + area.height); ++y) {
    std::copy_n(row(y) + left, length, result.row(y - area.y) + left - area.x);
  }
  return result;
}

Bitmap Bitmap::resampled(const PixelRect& area, int width, int height) const {
  if (area.width == width && area.height == height) return cropped(area);
  const auto columns = footprints(area.width, width);
  const auto rows = footprints(area.height, height);
  Bitmap result(width, height);
  std::vector<Mix> line(area.width);
  for (int y = 0; y < height; ++y) {
    std::ranges::fill(line, Mix{});
    for (int sourceY = area.y + rows[y].first; const float weight : rows[y].weights) {
      const Color* source = row(sourceY++) + area.x;
      for (Mix& mix : line) mix.add(Mix::of(*source++), weight);
    }
    for (int x = 0; x < width; ++x) {
      Mix mix;
      for (int sourceX = columns[x].first; const float weight : columns[x].weights) {
        mix.add(line[sourceX++], weight);
      }
      result.row(y)[x] = mix.color();
    }
  }
  return result;
}

Bitmap Bitmap::outlined(int thickness, Color color) const {
  Bitmap result(width_, height_);
  for (int dy = -thickness; dy <= thickness; ++dy) {
    for (int dx = -thickness; dx <= thickness; ++dx) {
      const double cover = std::clamp(thickness + 1 - std::hypot(dx, dy), 0.0, 1.0);
      const auto strength = static_cast<int>(cover * 256);
      for (int y = std::max(0, dy); y < std::min(height_, height_ + dy); ++y) {
        for (int x = std::max(0, dx); x < std::min(width_, width_ + dx); ++x) {
          std::uint8_t& alpha = result.row(y)[x].a;
          alpha = std::max<int>(alpha, row(y - dy)[x - dx].a * strength / 256);
        }
      }
    }
  }
  for (std::size_t i = 0; i < pixels_.size(); ++i) {
    Mix mix = Mix::of(pixels_[i]);
    mix.add(Mix::of({color.r, color.g, color.b,
                     static_cast<std::uint8_t>(result.pixels_[i].a * color.a / 255)}),
            1 - static_cast<float>(pixels_[i].a) / 255);
    result.pixels_[i] = mix.color();
  }
  return result;
}

void Bitmap::mirror() {
  for (int y = 0; y < height_; ++y) std::reverse(row(y), row(y) + width_);
}

}  // namespace platform
