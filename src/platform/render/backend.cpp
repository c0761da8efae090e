/*
 * Picks the backend that suits a renderer: one that draws through the card, or one that composes
 * in memory when the renderer is SDL's software one or an OpenGL done by the processor.
 */
#include "platform/render/backend.hpp"

#include <SDL.h>

#include <string_view>

namespace platform {
namespace {

// A machine with no graphics card still offers OpenGL, which its processor then has to imitate.
bool isImitatedOpenGl() {
  constexpr unsigned kRendererName = 0x1f01;
  using GetString = const char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const char* given = getString != nullptr ? getString(kRendererName) : nullptr;
  const std::string_view name = given != nullptr ? given : "";
  return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

}  // namespace

bool hasGraphicsCard(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) return false;
  // The prefix covers SDL's OpenGL ES renderers too; another kind, such as Direct3D, counts as a
  // card without a question to OpenGL.
  return !std::string_view(info.name).starts_with("opengl") || !isImitatedOpenGl();
}

std::unique_ptr<Backend> makeBackend(SDL_Renderer& renderer) {
  return hasGraphicsCard(renderer) ? makeCardBackend(renderer) : makeMemoryBackend(renderer);
}

}  // namespace platform
