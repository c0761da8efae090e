#pragma once

#include <SDL.h>

#include <memory>

#include "platform/render/bitmap.hpp"

namespace platform {

template <auto Free>
struct FreeWith {
  template <class T>
  void operator()(T* resource) const {
    Free(resource);
  }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, FreeWith<SDL_FreeSurface>>;
using TexturePtr = std::unique_ptr<SDL_Texture, FreeWith<SDL_DestroyTexture>>;
using WindowPtr = std::unique_ptr<SDL_Window, FreeWith<SDL_DestroyWindow>>;
using SdlRendererPtr = std::unique_ptr<SDL_Renderer, FreeWith<SDL_DestroyRenderer>>;

Bitmap toBitmap(SDL_Surface& surface);

// Gives back what an SDL call made, or throws with SDL's own account of the failure.
[[noreturn]] void throwSdlError(const std::string& doing);
template <class T>
T* checked(T* made, const std::string& doing) {
  if (!made) throwSdlError(doing);
  return made;
}

}  // namespace platform
