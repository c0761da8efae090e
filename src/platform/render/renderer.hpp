#pragma once

#include "platform/render/stamp_cache.hpp"

namespace platform {

// Carries out draw lists on an SDL renderer.
class Renderer {
 public:
  explicit Renderer(SdlRendererPtr renderer);

  SDL_Renderer& sdl() { return *renderer_; }
  Vec2 outputSize() const;

  void draw(const DrawList& list);
  void present();
  // For when the display has lost the textures.
  void forgetTextures() { stamps_.clear(); }

 private:
  void draw(const DrawCommand& command);

  SdlRendererPtr renderer_;
  StampCache stamps_;
};

}  // namespace platform
