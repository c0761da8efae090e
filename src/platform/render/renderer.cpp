#include "platform/render/renderer.hpp"

namespace platform {
namespace {

// How many screenfuls of pixels the stamps may hold.
constexpr float kScreensOfStamps = 5;

SDL_Rect toSdl(const PixelRect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

int scaled(int length, float scale) {
  return static_cast<int>(std::lround(static_cast<float>(length) * scale));
}

PixelRect areaOfText(const DrawCommand& command, const StampCache::Entry& entry) {
  const int height = scaled(entry.height, command.textScale.y);
  return {command.area.x - scaled(command.stamp.outline, command.textScale.x),
          command.area.y - height / 2, scaled(entry.width, command.textScale.x), height};
}

// Where the texture, which lacks the stamp's margins, stands when the whole stamp fills `area`.
SDL_Rect placeTexture(const StampCache::Entry& entry, const PixelRect& area) {
  const float scaleX = static_cast<float>(area.width) / static_cast<float>(entry.width);
  const float scaleY = static_cast<float>(area.height) / static_cast<float>(entry.height);
  const auto [x, y, width, height] = entry.visible;
  const int left = scaled(x, scaleX);
  const int top = scaled(y, scaleY);
  return {area.x + left, area.y + top, scaled(x + width, scaleX) - left,
          scaled(y + height, scaleY) - top};
}

}  // namespace

Renderer::Renderer(SdlRendererPtr renderer) : renderer_(std::move(renderer)), stamps_(*renderer_) {}

Vec2 Renderer::outputSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void Renderer::draw(const DrawList& list) {
  SDL_RenderSetClipRect(&sdl(), nullptr);
  SDL_SetRenderDrawColor(&sdl(), 0, 0, 0, 255);
  SDL_RenderClear(&sdl());

  PixelRect clip;
  for (const DrawCommand& command : list) {
    if (command.clip.empty()) continue;
    if (command.clip != clip) {
      const SDL_Rect rect = toSdl(clip = command.clip);
      SDL_RenderSetClipRect(&sdl(), &rect);
    }
    draw(command);
  }
  const Vec2 size = outputSize();
  stamps_.endFrame(static_cast<std::size_t>(size.x * size.y * kScreensOfStamps) * sizeof(Color));
}

void Renderer::draw(const DrawCommand& command) {
  const StampCache::Entry& entry = stamps_.get(command.stamp);
  if (entry.fill) {
    const Color color = *entry.fill * Color{255, 255, 255, command.alpha};
    if (color.a == 0 || command.area.empty()) return;
    const SDL_Rect area = toSdl(command.area);
    SDL_SetRenderDrawBlendMode(&sdl(), color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&sdl(), color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(&sdl(), &area);
    return;
  }
  if (!entry.texture) return;

  const PixelRect area = command.stamp.text.empty() ? command.area : areaOfText(command, entry);
  const SDL_Rect place = placeTexture(entry, area);
  if (place.w <= 0 || place.h <= 0) return;
  SDL_Texture* texture = entry.texture.get();
  const bool covers = entry.opaque && command.alpha == 255 && command.rotation == 0;
  SDL_SetTextureBlendMode(texture, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(texture, command.alpha);
  if (command.rotation == 0) {
    SDL_RenderCopy(&sdl(), texture, nullptr, &place);
    return;
  }
  const int pivotX = command.stamp.text.empty() ? area.x + area.width / 2 : command.area.x;
  const SDL_Point pivot{pivotX - place.x, area.y + area.height / 2 - place.y};
  SDL_RenderCopyEx(&sdl(), texture, nullptr, &place, command.rotation, &pivot, SDL_FLIP_NONE);
}

void Renderer::present() { SDL_RenderPresent(&sdl()); }

}  // namespace platform
