/*
 * Reads, writes, measures and reshapes pictures held as rows of RGBA pixels. Files are decoded
 * into an SDL surface before they become a bitmap. Resizing takes two passes: each source row is
 * narrowed or widened to the new width, then neighbouring results are blended into the new rows.
 * Resizing and outlining both blend colours weighted by alpha and turn them back into plain ones
 * at the end.
 */
#include "platform/render/bitmap.hpp"

#include <SDL_image.h>

#include <array>
#include <cmath>
#include <utility>

#include "platform/render/sdl_surface.hpp"

namespace platform {
namespace {

constexpr Color kClear{0, 0, 0, 0};

// A colour weighted by its alpha, so that transparent pixels lend no colour to their neighbours.
class Mix {
 public:
  // The 1 becomes the alpha itself: (200, 100, 0) at alpha 128 is held as 25600, 12800, 0 and 128.
  static Mix of(Color color) {
    const Channels channels =
        __builtin_convertvector(Levels{color.r, color.g, color.b, 1}, Channels);
    Mix mix;
    mix.sum_ = channels * static_cast<float>(color.a);
    return mix;
  }
  void add(const Mix& other, float weight) { sum_ += other.sum_ * weight; }
  Color color() const {
    const float alpha = sum_[3];
    // An alpha that would round to 0 gives clear, which also keeps the next step from dividing by
    // zero. Half opaque red and half clear hold 32512.5 and alpha 127.5, which give red 255 at
    // alpha 128: fainter, but no darker.
    if (alpha < 0.5F) return kClear;
    const Levels levels =
        __builtin_convertvector(sum_ / Channels{alpha, alpha, alpha, 1} + 0.5F, Levels);
    const auto level = [&](int channel) { return static_cast<std::uint8_t>(levels[channel]); };
    return {level(0), level(1), level(2), level(3)};
  }

 private:
  using Channels [[gnu::vector_size(16)]] = float;
  using Levels [[gnu::vector_size(16)]] = int;

  Channels sum_{};
};

// The source pixels that one new pixel covers, and its share of each.
struct Footprint {
  int first = 0;
  // One for each source pixel from `first` on; they add up to 1.
  std::vector<float> weights;
};

// A footprint is never narrower than a source pixel, so enlarging interpolates.
std::vector<Footprint> footprints(int sourceLength, int length) {
  const double step = static_cast<double>(sourceLength) / length;
  const double half = std::max(step, 1.0) / 2;
  std::vector<Footprint> result(length);
  for (int i = 0; i < length; ++i) {
    // Shrinking 4 to 2 gives the first new pixel the range 0 to 2, so half each of pixels 0 and 1.
    // Enlarging 2 to 4 gives the second 0.25 to 1.25, so weights 0.75 and 0.25. At the edges the
    // range is cut off, and dividing by what is left keeps the sum at 1.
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

// `rowAt(y)` gives a row of the source. The rows are asked for in order, and once each.
template <class RowAt>
Bitmap resample(RowAt rowAt, int sourceWidth, int sourceHeight, int width, int height) {
  const auto columns = footprints(sourceWidth, width);
  const auto rows = footprints(sourceHeight, height);
  // Neighbouring footprints share two rows at most, so the last two are kept, narrowed already.
  std::array<std::vector<Mix>, 2> narrowed{std::vector<Mix>(width), std::vector<Mix>(width)};
  std::vector<Mix> wide(sourceWidth);
  int rowsRead = 0;
  // Row 5 goes to slot 1, over row 3, so after it just rows 4 and 5 can be had.
  const auto narrowedRow = [&](int y) -> const std::vector<Mix>& {
    for (; rowsRead <= y; ++rowsRead) {
      const Color* source = rowAt(rowsRead);
      for (Mix& mix : wide) mix = Mix::of(*source++);
      for (Mix* target = narrowed[rowsRead % 2].data(); const Footprint& column : columns) {
        Mix mix;
        for (const Mix* from = &wide[column.first]; const float weight : column.weights)
          mix.add(*from++, weight);
        *target++ = mix;
      }
    }
    return narrowed[y % 2];
  };

  Bitmap result(width, height);
  std::vector<Mix> line(width);
  for (int y = 0; y < height; ++y) {
    for (int sourceY = rows[y].first; const float weight : rows[y].weights) {
      const Mix* source = narrowedRow(sourceY++).data();
      for (Mix& mix : line) mix.add(*source++, weight);
    }
    // The exchange leaves each sum at zero for the next line.
    for (Color* target = result.row(y); Mix & mix : line)
      *target++ = std::exchange(mix, {}).color();
  }
  return result;
}

// In one read: left to itself, the decoder goes to the disk for every few bytes of a small file.
SurfacePtr decode(const std::filesystem::path& file) {
  std::size_t size = 0;
  const std::string doing = "read " + file.string();
  const std::unique_ptr<void, FreeWith<SDL_free>> bytes(
      checked(SDL_LoadFile(file.c_str(), &size), doing));
  // The 1 has SDL_image close the stream; the bytes under it are freed on return, once the surface
  // holds its own pixels.
  return SurfacePtr(checked(
      IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.get(), static_cast<int>(size)), 1, "PNG"), doing));
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color color)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, color) {}

Bitmap Bitmap::load(const std::filesystem::path& file) { return toBitmap(*decode(file)); }

Bitmap Bitmap::load(const std::filesystem::path& file, int width, int height) {
  const SurfacePtr surface = decode(file);
  // A picture with nothing transparent in it, as the large ones are, has three bytes to a pixel.
  if (surface->format->format != SDL_PIXELFORMAT_RGB24) {
    return toBitmap(*surface).resampled({0, 0, surface->w, surface->h}, width, height);
  }
  // One buffer serves for all rows, since resample has finished with a row before it asks for the
  // next.
  std::vector<Color> row(surface->w);
  const auto rowAt = [&](std::ptrdiff_t y) {
    const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    for (Color& pixel : row) {
      pixel = {bytes[0], bytes[1], bytes[2], 255};
      bytes += 3;
    }
    return row.data();
  };
  return resample(rowAt, surface->w, surface->h, width, height);
}

void Bitmap::savePng(const std::filesystem::path& file) const {
  // SDL wants pixels it may write to, and the surface uses them in place, so the copy must outlive
  // it.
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
    // `end` is one past the last visible pixel: with visible pixels at 2 and 5 it is 6, which
    // makes a width of 4.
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
  // The area may reach past the picture. From -2 with a width of 5, source columns 0 to 2 land in
  // columns 2 to 4, and the rest keep the new bitmap's colour.
  const int left = std::max(0, area.x);
  const int length = std::max(0, std::min(width_, area.x + area.width) - left);
  for (int y = std::max(0, area.y); y < std::min(height_, area.y + area.height); ++y) {
    std::copy_n(row(y) + left, length, result.row(y - area.y) + left - area.x);
  }
  return result;
}

Bitmap Bitmap::resampled(const PixelRect& area, int width, int height) const {
  if (area.width == width && area.height == height) return cropped(area);
  return resample([&](int y) { return row(area.y + y) + area.x; }, area.width, area.height, width,
                  height);
}

Bitmap Bitmap::outlined(int thickness, Color color) const {
  Bitmap result(width_, height_);
  for (int dy = -thickness; dy <= thickness; ++dy) {
    for (int dx = -thickness; dx <= thickness; ++dx) {
      // Full strength up to the thickness, then a soft edge: at thickness 2, an offset of (2, 0)
      // gets 1 and (2, 1) gets 0.76, or 195 of 256.
      const double cover = std::clamp(thickness + 1 - std::hypot(dx, dy), 0.0, 1.0);
      const auto strength = static_cast<int>(cover * 256);
      if (strength == 0) continue;
      for (int y = std::max(0, dy); y < std::min(height_, height_ + dy); ++y) {
        for (int x = std::max(0, dx); x < std::min(width_, width_ + dx); ++x) {
          // For now the result holds just the outline's alpha, the strongest that reaches each
          // pixel. The outline is cut off at the picture's edges.
          std::uint8_t& alpha = result.row(y)[x].a;
          alpha = std::max<int>(alpha, row(y - dy)[x - dx].a * strength / 256);
        }
      }
    }
  }
  for (std::size_t i = 0; i < pixels_.size(); ++i) {
    Mix mix = Mix::of(pixels_[i]);
    // The outline shows through by as much as the pixel lacks: alpha 51 leaves it 0.8, and with a
    // full outline the sum is 51 + 204 = 255.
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
