#include <vector>

#include "platform/render/backend.hpp"
#include "platform/render/blending.hpp"
#include "platform/render/sdl_surface.hpp"

namespace platform {
namespace {

// The pixels of the frame that is being composed.
struct Frame {
  std::span<Pixel> row(const PixelRect& area, int y) const {
    return {pixels + static_cast<std::ptrdiff_t>(y) * stride + area.x,
            static_cast<std::size_t>(area.width)};
  }

  Pixel* pixels = nullptr;
  int stride = 0;
  PixelRect bounds;
};

PixelRect enclosing(const Rect& rect) {
  const auto left = static_cast<int>(std::floor(rect.x));
  const auto top = static_cast<int>(std::floor(rect.y));
  return {left, top, static_cast<int>(std::ceil(rect.right())) - left,
          static_cast<int>(std::ceil(rect.bottom())) - top};
}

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
    if (placing.rotation != 0) return drawTurned(placing, clip);
    const PixelRect shown = area.intersection(clip);
    if (shown.empty()) return;
    if (area.width != width_ || area.height != height_) {
      // Its edges go on outwards, so that the slices of a panel still meet.
      return drawSampled(toFrame(area), shown, placing.alpha, [this](int x, int y) {
        return *at(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1));
      });
    }
    for (int y = shown.y; y < shown.y + shown.height; ++y) {
      const Pixel* source = at(shown.x - area.x, y - area.y);
      if (opaque_ && placing.alpha == 255) {
        std::copy_n(source, shown.width, frame_.row(shown, y).begin());
      } else {
        blend(frame_.row(shown, y), source, placing.alpha);
      }
    }
  }

 private:
  const Pixel* at(int x, int y) const { return &pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

  Transform toFrame(const PixelRect& area) const {
    return Transform::of(
        {static_cast<float>(area.x), static_cast<float>(area.y)},
        {static_cast<float>(area.width) / size().x, static_cast<float>(area.height) / size().y});
  }

  // Beyond its edges it is clear, which smooths them.
  void drawTurned(const Placing& placing, const PixelRect& clip) const {
    const Transform turned = Transform::of(placing.pivot, {1, 1}, placing.rotation) *
                             Transform::of(-placing.pivot, {1, 1}) * toFrame(placing.area);
    const PixelRect shown = enclosing(turned.bounds(Rect::ofSize(size()))).intersection(clip);
    if (shown.empty()) return;
    drawSampled(turned, shown, placing.alpha, [this](int x, int y) {
      return x >= 0 && x < width_ && y >= 0 && y < height_ ? *at(x, y) : 0;
    });
  }

  template <class PixelAt>
  void drawSampled(const Transform& toFrame, const PixelRect& shown, std::uint8_t alpha,
                   PixelAt pixelAt) const {
    const auto fixed = [](float value) { return static_cast<std::int64_t>(value * 65536); };
    const Transform toPicture = toFrame.inverse();
    const std::int64_t stepU = fixed(toPicture.xAxis.x);
    const std::int64_t stepV = fixed(toPicture.xAxis.y);
    constexpr Vec2 kCentre{0.5F, 0.5F};
    std::vector<Pixel> samples(shown.width);
    for (int y = shown.y; y < shown.y + shown.height; ++y) {
      const Vec2 start =
          toPicture(Vec2{static_cast<float>(shown.x), static_cast<float>(y)} + kCentre) - kCentre;
      std::int64_t u = fixed(start.x);
      std::int64_t v = fixed(start.y);
      for (Pixel& sample : samples) {
        const auto left = static_cast<int>(u >> 16);
        const auto top = static_cast<int>(v >> 16);
        const Pixel a = pixelAt(left, top);
        const Pixel b = pixelAt(left + 1, top);
        const Pixel c = pixelAt(left, top + 1);
        const Pixel d = pixelAt(left + 1, top + 1);
        sample =
            a == b && c == d && a == c ? a : interpolated(a, b, c, d, u >> 8 & 0xff, v >> 8 & 0xff);
        u += stepU;
        v += stepV;
      }
      blend(frame_.row(shown, y), samples.data(), alpha);
    }
  }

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
    if (bounds != frame_.bounds) {
      screen_.reset(checked(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888,
                                              SDL_TEXTUREACCESS_STREAMING, width, height),
                            "make a screen"));
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(screen_.get(), nullptr, &pixels, &pitch) != 0) throwSdlError("draw");
    frame_ = {static_cast<Pixel*>(pixels), pitch / static_cast<int>(sizeof(Pixel)), bounds};
    fill(bounds, Color::black());
  }

  void fill(const PixelRect& area, Color color) override {
    const PixelRect shown = area.intersection(frame_.bounds);
    if (shown.empty()) return;
    const Pixel pixel = toPixel(color);
    for (int y = shown.y; y < shown.y + shown.height; ++y) blend(frame_.row(shown, y), pixel);
  }

  void finish() override {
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
