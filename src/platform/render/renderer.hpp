#pragma once

#include "platform/render/backend.hpp"
#include "platform/render/sdl_surface.hpp"
#include "platform/render/stamp_cache.hpp"

namespace platform {

// Carries out draw lists on an SDL renderer.
class Renderer {
 public:
  using MakeBackend = std::unique_ptr<Backend> (*)(SDL_Renderer&);

  explicit Renderer(SdlRendererPtr renderer, MakeBackend make = makeBackend);

  SDL_Renderer& sdl() { return *renderer_; }
  Vec2 outputSize() const;

  void draw(const DrawList& list);
  void present();
  // For when the display has lost the textures.
  void forgetTextures();

 private:
  void draw(const DrawCommand& command);

  SdlRendererPtr renderer_;
  MakeBackend makeBackend_;
  std::unique_ptr<Backend> backend_;
  StampCache stamps_;
};

}  // namespace platform
