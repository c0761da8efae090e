#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>

#include "platform/render/backend.hpp"
#include "platform/render/draw_list.hpp"

namespace platform {

// Makes each stamp once, at its final size and colour and without its transparent margins, so that
// drawing it is a plain copy. The stamps longest unused make room for new ones.
class StampCache {
 public:
  struct Entry {
    std::unique_ptr<Backend::Texture> texture;
    Color fill{0, 0, 0, 0};  // In place of a texture, when every pixel is alike.
    int width = 0;
    int height = 0;
    PixelRect visible;  // The part that the texture holds.
    std::uint64_t lastFrame = 0;

    std::size_t bytes() const;
  };

  void beginFrame(std::size_t byteBudget) { budget_ = byteBudget; }
  // A stamp that cannot be made is logged once, and shows nothing.
  const Entry& get(const Stamp& stamp, Backend& backend);
  void endFrame();
  void clear();

 private:
  struct Hash {
    std::size_t operator()(const Stamp& stamp) const;
  };

  Entry make(const Stamp& stamp, Backend& backend);
  const Bitmap& decoded(const Picture& picture);
  // Drops stamps of at least `leastBytes` that this frame has not used, until `limit` is kept.
  void shrinkTo(std::size_t limit, std::size_t leastBytes);

  std::unordered_map<Stamp, Entry, Hash> entries_;
  std::map<const Picture*, Bitmap> decoded_;
  std::size_t budget_ = 0;
  std::size_t bytes_ = 0;
  std::size_t decodedBytes_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace platform
