/*
 * Copies SDL surfaces into RGBA bitmaps and turns SDL failures into exceptions.
 */
#include "platform/render/sdl_surface.hpp"

#include <stdexcept>

namespace platform {

Bitmap toBitmap(SDL_Surface& surface) {
  // Indexed pixels mean nothing without their palette, which SDL_ConvertPixels is not given. The
  // converted copy is not indexed, so the call below recurses just once.
  if (SDL_ISPIXELFORMAT_INDEXED(surface.format->format)) {
    const SurfacePtr direct(checked(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0),
                                    "convert a picture"));
    return toBitmap(*direct);
  }
  Bitmap bitmap(surface.w, surface.h);
  SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.row(0), bitmap.pitch());
  return bitmap;
}

void throwSdlError(const std::string& doing) {
  throw std::runtime_error("Cannot " + doing + ": " + SDL_GetError());
}

}  // namespace platform
