/*
 * Turns a draw list into calls on a Backend, taking the image for each command from the stamp
 * cache. A frame opens the cache, then the backend, places the commands in list order, and closes
 * the two in reverse, so the cache's clearing at the end of a frame comes after the backend has
 * finished. Textures come from one backend, so the cached stamps are dropped whenever it is
 * replaced.
 */
#include "platform/render/renderer.hpp"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {
namespace {

// How many screenfuls of pixels the stamps may hold.
constexpr float kScreensOfStamps = 6;

// Left alone, the C library keeps the memory of large pictures once they are freed, and scatters
// small things through it, so that the next large picture needs more.
void returnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
  constexpr int kLargeBytes = 256 << 10;
  // Setting this by hand also stops glibc from raising the threshold by itself whenever a large
  // block is freed.
  mallopt(M_MMAP_THRESHOLD, kLargeBytes);
  mallopt(M_TRIM_THRESHOLD, 8 * kLargeBytes);
#endif
}

int scaled(int length, float scale) {
  return static_cast<int>(std::lround(static_cast<float>(length) * scale));
}

// Only the corner of the command's area is read, as the middle of the text's left edge; the size
// comes from the stamp. With y at 100 and a scaled height of 31, the top is 100 - 15 = 85.
PixelRect areaOfText(const DrawCommand& command, const StampCache::Entry& entry) {
  const int height = scaled(entry.height, command.textScale.y);
  return {command.area.x - scaled(command.stamp.outline, command.textScale.x),
          command.area.y - height / 2, scaled(entry.width, command.textScale.x), height};
}

// Where the texture, which lacks the stamp's margins, stands when the whole stamp fills `area`.
PixelRect placeTexture(const StampCache::Entry& entry, const PixelRect& area) {
  const float scaleX = static_cast<float>(area.width) / static_cast<float>(entry.width);
  const float scaleY = static_cast<float>(area.height) / static_cast<float>(entry.height);
  const auto [x, y, width, height] = entry.visible;
  const int left = scaled(x, scaleX);
  const int top = scaled(y, scaleY);
  // Both edges are rounded and the size is their difference. At scale 1.5, x 1 and width 3 give
  // edges 2 and 6, so 4 pixels; rounding the width alone would give 5 and overrun the edge.
  return {area.x + left, area.y + top, scaled(x + width, scaleX) - left,
          scaled(y + height, scaleY) - top};
}

}  // namespace

Renderer::Renderer(SdlRendererPtr renderer, MakeBackend make)
    : renderer_(std::move(renderer)), makeBackend_(make), backend_(make(*renderer_)) {
  returnLargeBlocksToTheSystem();
}

void Renderer::forgetTextures() {
  stamps_.clear();
  backend_ = makeBackend_(*renderer_);
}

Vec2 Renderer::outputSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void Renderer::draw(const DrawList& list) {
  const Vec2 size = outputSize();
  stamps_.beginFrame(static_cast<std::size_t>(size.x * size.y * kScreensOfStamps) * sizeof(Color));
  backend_->begin(static_cast<int>(size.x), static_cast<int>(size.y));
  for (const DrawCommand& command : list) {
    // Skipped before the lookup, so a command that cannot show neither makes a stamp nor keeps one
    // in use.
    if (!command.clip.empty() && command.alpha > 0) draw(command);
  }
  backend_->finish();
  stamps_.endFrame();
}

void Renderer::draw(const DrawCommand& command) {
  const bool isText = !command.stamp.text.empty();
  const PixelRect& box = command.area;
  const int pivotX = box.x + box.width / 2;
  const int pivotY = box.y + box.height / 2;
  Placing placing{box,
                  command.clip,
                  command.alpha,
                  command.rotation,
                  {static_cast<float>(pivotX), static_cast<float>(pivotY)}};

  const StampCache::Entry& entry = stamps_.get(command.stamp, *backend_);
  if (entry.texture) {
    placing.area = placeTexture(entry, isText ? areaOfText(command, entry) : box);
    if (!placing.area.empty()) entry.texture->draw(placing);
  } else if (entry.fill.a == 0 || box.empty()) {
    // A stamp that could not be made ends here too, since its fill stays fully transparent.
    return;
  } else if (command.rotation != 0) {
    // The backend's fill takes no rotation, so a turned box is drawn as a texture, made anew for
    // each such command.
    backend_->prepare(Bitmap(box.width, box.height, entry.fill))->draw(placing);
  } else if (const PixelRect shown = box.intersection(command.clip); !shown.empty()) {
    // This fill takes neither clip nor alpha, so both are worked into its arguments.
    backend_->fill(shown, entry.fill * Color{255, 255, 255, command.alpha});
  }
}

void Renderer::present() { SDL_RenderPresent(&sdl()); }

}  // namespace platform
