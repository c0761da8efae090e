/*
 * Paints a runtime, or takes a ready list, and draws it by SDL's software renderer into a surface
 * whose pixels can be copied out.
 */
#include "platform/window/offscreen.hpp"

#include "platform/render/renderer.hpp"
#include "platform/runtime.hpp"

namespace platform {

struct Offscreen::Target {
  explicit Target(Vec2 size)
      : surface(checked(
            SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y),
                                           32, SDL_PIXELFORMAT_RGB888),
            "make a screen")),
        renderer(SdlRendererPtr(checked(SDL_CreateSoftwareRenderer(surface.get()), "draw"))) {}

  // Must stay declared before the renderer, which draws into it: members are destroyed in reverse
  // order, so the surface goes last.
  SurfacePtr surface;
  Renderer renderer;
};

Offscreen::Offscreen(Vec2 size) : target_(std::make_unique<Target>(size)) {}
Offscreen::~Offscreen() = default;

void Offscreen::draw(Runtime& runtime) {
  runtime.paint(list_, Rect::ofSize(target_->renderer.outputSize()));
  draw(list_);
}

void Offscreen::draw(const DrawList& list) {
  target_->renderer.draw(list);
  target_->renderer.present();
}

Bitmap Offscreen::pixels() const { return toBitmap(*target_->surface); }

}  // namespace platform
