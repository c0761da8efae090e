/*
 * Composes the frame on the processor, in the locked memory of a streaming texture. `begin` locks
 * that texture and points the shared `Frame` at its pixels, fills and textures then write rows
 * into it, and `finish` unlocks it and copies it to the renderer. Drawing is therefore possible
 * only between `begin` and `finish`. A texture keeps its pixels premultiplied and is copied,
 * blended, stretched or turned, whichever its placing asks for.
 */
#include <vector>

#include "platform/render/backend.hpp"
#include "platform/render/blending.hpp"
#include "platform/render/sdl_surface.hpp"

namespace platform {
namespace {

// The pixels of the frame that is being composed.
struct Frame {
  // Checks nothing, so `area` and `y` must already be cut to `bounds`. The stride counts pixels
  // and may be more than the width of the frame.
  std::span<Pixel> row(const PixelRect& area, int y) const {
    return {pixels + static_cast<std::ptrdiff_t>(y) * stride + area.x,
            static_cast<std::size_t>(area.width)};
  }

  Pixel* pixels = nullptr;
  int stride = 0;
  PixelRect bounds;
};

// Rounds outwards, so that pixels the rectangle only partly covers are included.
PixelRect enclosing(const Rect& rect) {
  const auto left = static_cast<int>(std::floor(rect.x));
  const auto top = static_cast<int>(std::floor(rect.y));
  return {left, top, static_cast<int>(std::ceil(rect.right())) - left,
          static_cast<int>(std::ceil(rect.bottom())) - top};
}

Vec2 point(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// For `count` pixels from `first` on, along a side that is stretched from `sourceLength` to
// `length`: the two source pixels that each lies between, and how many 256ths towards the second.
struct Between {
  Between(int first, int count, int length, int sourceLength) {
    for (std::int64_t i = first; i < first + count; ++i) {
      // Matches the centres of pixels, in 256ths of a source pixel. Two pixels stretched to four
      // give the places 0 (raised from -64), 64, 192 and 320. The last is 64 past source pixel 1,
      // whose second neighbour is held at pixel 1 itself. The counter has 64 bits so that the
      // product does not overflow.
      const auto place = static_cast<int>(
          std::max<std::int64_t>(0, (2 * i + 1) * sourceLength * 128 / length - 128));
      before.push_back(place / 256);
      after.push_back(std::min(place / 256 + 1, sourceLength - 1));
      shares.push_back(place % 256);
    }
  }

  std::vector<int> before;
  std::vector<int> after;
  std::vector<std::uint32_t> shares;
};

class MemoryTexture final : public Backend::Texture {
 public:
  MemoryTexture(const Frame& frame, Bitmap bitmap)
      : frame_(frame),
        width_(bitmap.width()),
        height_(bitmap.height()),
        opaque_(bitmap.isOpaque()),
        pixels_(bitmap.pixels().size()) {
    std::ranges::transform(bitmap.pixels(), pixels_.begin(),
                           [](Color color) { return toPixel(color); });
  }

  void draw(const Placing& placing) const override {
    const PixelRect& area = placing.area;
    const PixelRect clip = placing.clip.intersection(frame_.bounds);
    // This comes before the cut to `area`, because a turned picture can reach outside it.
    if (placing.rotation != 0) return drawTurned(placing, clip);
    const PixelRect shown = area.intersection(clip);
    if (shown.empty()) return;
    if (area.width != width_ || area.height != height_) return drawStretched(placing, shown);
    for (int y = shown.y; y < shown.y + shown.height; ++y) {
      const Pixel* source = at(shown.x - area.x, y - area.y);
      // Nothing underneath can show through, so a plain copy gives the same picture with less
      // work.
      if (opaque_ && placing.alpha == 255) {
        std::copy_n(source, shown.width, frame_.row(shown, y).begin());
      } else {
        blend(frame_.row(shown, y), source, placing.alpha);
      }
    }
  }

 private:
  const Pixel* at(int x, int y) const { return &pixels_[static_cast<std::size_t>(y) * width_ + x]; }

  // Its edges go on outwards, so that the slices of a panel still meet.
  void drawStretched(const Placing& placing, const PixelRect& shown) const {
    const PixelRect& area = placing.area;
    const Between across(shown.x - area.x, shown.width, area.width, width_);
    const Between down(shown.y - area.y, shown.height, area.height, height_);
    // Each row is mixed downwards at the width of the source first, and then across to the width
    // shown.
    std::vector<Pixel> line(width_);
    std::vector<std::uint32_t> shareDown(width_);
    std::vector<Pixel> left(shown.width);
    std::vector<Pixel> right(shown.width);
    for (int y = 0; y < shown.height; ++y) {
      // `interpolate` changes its first row in place, so it gets a copy and the texture's own
      // pixels stay as they are.
      std::copy_n(at(0, down.before[y]), width_, line.begin());
      std::ranges::fill(shareDown, down.shares[y]);
      interpolate(line, at(0, down.after[y]), shareDown.data());
      // Sets the two neighbours of each pixel side by side in rows of their own, the form that
      // `interpolate` reads.
      for (int x = 0; x < shown.width; ++x) {
        left[x] = line[across.before[x]];
        right[x] = line[across.after[x]];
      }
      interpolate(left, right.data(), across.shares.data());
      blend(frame_.row(shown, shown.y + y), left.data(), placing.alpha);
    }
  }

  // Beyond its edges it is clear, which smooths them.
  void drawTurned(const Placing& placing, const PixelRect& clip) const {
    const auto [x, y, width, height] = placing.area;
    const Vec2 size = point(width_, height_);
    // The right-hand transform acts first: it scales the picture to its area and places it
    // relative to the pivot. The left-hand one then turns it and moves the pivot to its place in
    // the frame.
    const Transform toFrame = Transform::of(placing.pivot, {1, 1}, placing.rotation) *
                              Transform::of(point(x, y) - placing.pivot,
                                            point(width, height) * Vec2{1 / size.x, 1 / size.y});
    const PixelRect shown = enclosing(toFrame.bounds(Rect::ofSize(size))).intersection(clip);
    if (shown.empty()) return;

    constexpr Vec2 kCentre{0.5F, 0.5F};
    // Going from the frame back to the picture gives every frame pixel exactly one sample, so
    // turning leaves no holes.
    const Transform toPicture = toFrame.inverse();
    std::vector<Pixel> samples(shown.width);
    for (int row = shown.y; row < shown.y + shown.height; ++row) {
      // Starts from the centre of the first frame pixel. The half taken off afterwards makes whole
      // numbers fall on the centres of picture pixels. One pixel to the right in the frame is one
      // `xAxis` in the picture.
      sampleAlong(toPicture(point(shown.x, row) + kCentre) - kCentre, toPicture.xAxis, samples);
      blend(frame_.row(shown, row), samples.data(), placing.alpha);
    }
  }

  void sampleAlong(Vec2 start, Vec2 step, std::span<Pixel> samples) const {
    // Fixed point with 16 bits of fraction. Shifts round down below zero too: -0.25 gives column
    // -1 and a share of 192, so the clear column outside the picture keeps 64 of the 256 parts.
    const auto fixed = [](float value) { return static_cast<std::int64_t>(value * 65536); };
    const auto pixelAt = [this](int x, int y) {
      return x >= 0 && x < width_ && y >= 0 && y < height_ ? *at(x, y) : 0;
    };
    std::int64_t u = fixed(start.x);
    std::int64_t v = fixed(start.y);
    for (Pixel& sample : samples) {
      const auto left = static_cast<int>(u >> 16);
      const auto top = static_cast<int>(v >> 16);
      const Pixel a = pixelAt(left, top);
      const Pixel b = pixelAt(left + 1, top);
      const Pixel c = pixelAt(left, top + 1);
      const Pixel d = pixelAt(left + 1, top + 1);
      // Four equal pixels would mix to the same value, so even areas skip the multiplications.
      sample =
          a == b && c == d && a == c ? a : interpolated(a, b, c, d, u >> 8 & 0xff, v >> 8 & 0xff);
      u += fixed(step.x);
      v += fixed(step.y);
    }
  }

  // Belongs to the backend, which has to outlive the texture. As a reference it shows the pixels
  // of the current frame, though they may move with each lock.
  const Frame& frame_;
  int width_;
  int height_;
  bool opaque_;
  std::vector<Pixel> pixels_;
};

class MemoryBackend final : public Backend {
 public:
  explicit MemoryBackend(SDL_Renderer& renderer) : renderer_(&renderer) {}

  std::unique_ptr<Texture> prepare(Bitmap bitmap) override {
    return std::make_unique<MemoryTexture>(frame_, std::move(bitmap));
  }

  void begin(int width, int height) override {
    const PixelRect bounds{0, 0, width, height};
    // The screen is made anew only when the size changes. The bounds start out empty, so the first
    // frame makes one.
    if (bounds != frame_.bounds) {
      screen_.reset(checked(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888,
                                              SDL_TEXTUREACCESS_STREAMING, width, height),
                            "make a screen"));
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(screen_.get(), nullptr, &pixels, &pitch) != 0) throwSdlError("draw");
    // The pointer is good only until the texture is unlocked, so it is stored afresh for each
    // frame. SDL gives the pitch in bytes.
    frame_ = {static_cast<Pixel*>(pixels), pitch / static_cast<int>(sizeof(Pixel)), bounds};
    // A locked texture need not hold its earlier pixels, so the whole frame is painted before
    // anything is blended over it.
    fill(bounds, Color::black());
  }

  void fill(const PixelRect& area, Color color) override {
    const PixelRect shown = area.intersection(frame_.bounds);
    if (shown.empty()) return;
    const Pixel pixel = toPixel(color);
    for (int y = shown.y; y < shown.y + shown.height; ++y) blend(frame_.row(shown, y), pixel);
  }

  void finish() override {
    // Unlocking hands over the written pixels, so it has to come before the copy.
    SDL_UnlockTexture(screen_.get());
    SDL_RenderCopy(renderer_, screen_.get(), nullptr, nullptr);
  }

 private:
  SDL_Renderer* renderer_;
  TexturePtr screen_;
  Frame frame_;
};

}  // namespace

std::unique_ptr<Backend> makeMemoryBackend(SDL_Renderer& renderer) {
  return std::make_unique<MemoryBackend>(renderer);
}

}  // namespace platform
