#pragma once

#include <cstdint>
#include <memory>

#include "platform/render/bitmap.hpp"
#include "platform/support/geometry.hpp"

struct SDL_Renderer;

namespace platform {

// Where and how a texture is drawn, in output pixels.
struct Placing {
  PixelRect area;
  PixelRect clip;
  std::uint8_t alpha = 255;
  float rotation = 0;  // Degrees, clockwise about `pivot`.
  Vec2 pivot;
};

// Puts colours and pictures on an SDL renderer, one frame between `begin` and `finish`.
class Backend {
 public:
  // A picture in the form that its backend draws fastest. It must not outlive that backend.
  class Texture {
   public:
    virtual ~Texture() = default;
    virtual void draw(const Placing& placing) const = 0;
  };

  virtual ~Backend() = default;

  virtual std::unique_ptr<Texture> prepare(Bitmap bitmap) = 0;
  // Starts on black.
  virtual void begin(int width, int height) = 0;
  virtual void fill(const PixelRect& area, Color color) = 0;
  virtual void finish() = 0;
};

bool hasGraphicsCard(SDL_Renderer& renderer);

// Has the renderer draw each picture, which suits a graphics card.
std::unique_ptr<Backend> makeCardBackend(SDL_Renderer& renderer);
// Composes the frame in memory and hands it over as one picture. With no graphics card behind the
// renderer this is several times faster, above all for what is faded, scaled or turned.
std::unique_ptr<Backend> makeMemoryBackend(SDL_Renderer& renderer);
// Whichever of the two suits the renderer.
std::unique_ptr<Backend> makeBackend(SDL_Renderer& renderer);

}  // namespace platform
