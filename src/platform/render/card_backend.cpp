/*
 * Draws with the SDL renderer itself: bitmaps become static textures, and fills and pictures
 * become render calls. A texture hands its placing back to the backend that made it, since the
 * backend remembers the clip it last set and changes it only when a call needs another. A frame
 * has to start with `begin`, which resets that clip and clears to black.
 */
#include "platform/render/backend.hpp"
#include "platform/render/sdl_surface.hpp"

namespace platform {
namespace {

SDL_Rect toSdl(const PixelRect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

class CardBackend final : public Backend {
 public:
  explicit CardBackend(SDL_Renderer& renderer) : renderer_(&renderer) {}

  std::unique_ptr<Texture> prepare(Bitmap bitmap) override {
    TexturePtr texture(
        checked(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                  bitmap.width(), bitmap.height()),
                "make a texture"));
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.row(0), bitmap.pitch());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    // This mode expects straight alpha, which is what a `Bitmap` holds.
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return std::make_unique<CardTexture>(*this, std::move(texture));
  }

  void begin(int width, int height) override {
    clipTo(screen_ = {0, 0, width, height});
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }

  void fill(const PixelRect& area, Color color) override {
    // A fill brings no clip of its own, so one left by an earlier picture is lifted if it would
    // cut the area. A clip that already holds the whole area can stay.
    if (area.intersection(clip_) != area) clipTo(screen_);
    const SDL_Rect rect = toSdl(area);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer_, &rect);
  }

  void finish() override {}

 private:
  class CardTexture final : public Texture {
   public:
    CardTexture(CardBackend& backend, TexturePtr texture)
        : backend_(backend), texture_(std::move(texture)) {}

    void draw(const Placing& placing) const override { backend_.draw(texture_.get(), placing); }

   private:
    // A reference, so the backend has to outlive its textures.
    CardBackend& backend_;
    TexturePtr texture_;
  };

  void clipTo(const PixelRect& clip) {
    const SDL_Rect rect = toSdl(clip_ = clip);
    SDL_RenderSetClipRect(renderer_, &rect);
  }

  void draw(SDL_Texture* texture, const Placing& placing) {
    if (placing.clip != clip_) clipTo(placing.clip);
    const SDL_Rect area = toSdl(placing.area);
    // SDL counts the pivot from the corner of the area: a pivot at 150 in an area that starts at
    // 100 becomes 50.
    const SDL_Point pivot{static_cast<int>(placing.pivot.x) - area.x,
                          static_cast<int>(placing.pivot.y) - area.y};
    // The alpha is state of the texture, which may be drawn again with another one, so it is set
    // for each draw.
    SDL_SetTextureAlphaMod(texture, placing.alpha);
    SDL_RenderCopyEx(renderer_, texture, nullptr, &area, placing.rotation, &pivot, SDL_FLIP_NONE);
  }

  SDL_Renderer* renderer_;
  PixelRect screen_;
  PixelRect clip_;
};

}  // namespace

std::unique_ptr<Backend> makeCardBackend(SDL_Renderer& renderer) {
  return std::make_unique<CardBackend>(renderer);
}

}  // namespace platform
