#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>

#include "platform/render/draw_list.hpp"
#include "platform/render/sdl_surface.hpp"

namespace platform {

// Makes each stamp once, at its final size and colour and without its transparent margins, so that
// drawing it is a plain copy. The stamps longest unused make room for new ones.
class StampCache {
 public:
  struct Entry {
    TexturePtr texture;
    std::optional<Color> fill;  // In place of a texture, when every pixel is alike.
    int width = 0;
    int height = 0;
    PixelRect visible;  // The part that the texture holds.
    bool opaque = false;
    std::uint64_t lastFrame = 0;

    std::size_t bytes() const;
  };

  explicit StampCache(SDL_Renderer& renderer) : renderer_(renderer) {}

  const Entry& get(const Stamp& stamp);
  void endFrame(std::size_t byteBudget);
  void clear();

 private:
  struct Hash {
    std::size_t operator()(const Stamp& stamp) const;
  };

  Entry make(const Stamp& stamp);
  Entry upload(const Bitmap& bitmap);
  const Bitmap& decoded(const Picture& picture);

  SDL_Renderer& renderer_;
  std::unordered_map<Stamp, Entry, Hash> entries_;
  std::map<const Picture*, Bitmap> decoded_;
  std::size_t bytes_ = 0;
  std::size_t decodedBytes_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace platform
