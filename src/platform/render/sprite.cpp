/*
 * Looks up pictures by asset path and hands out sprites that point at them. Each path is read from
 * disk once, and the answer, even that nothing is there, is kept for the rest of the run.
 */
#include "platform/render/sprite.hpp"

#include <array>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>

#include "platform/support/asset_directory.hpp"

namespace platform {
namespace {

// A PNG gives its width and height as big-endian numbers at bytes 16 and 20.
std::optional<Picture> readHeader(std::string_view path) {
  const auto file = assetDirectory() / (std::string(path) + ".png");
  std::array<char, 24> header{};
  if (!std::ifstream(file, std::ios::binary).read(header.data(), header.size())) return {};
  const auto numberAt = [&](std::size_t offset) {
    unsigned number = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      // The cast keeps bytes from 128 up from turning negative and setting the higher bits. Bytes
      // 0, 0, 2, 128 give 2 * 256 + 128 = 640.
      number = number << 8 | static_cast<unsigned char>(header[offset + i]);
    }
    return static_cast<int>(number);
  };
  return Picture{std::string(path), file, numberAt(16), numberAt(20)};
}

}  // namespace

Vec2 Sprite::size() const {
  if (!picture) return {};
  return Vec2{static_cast<float>(picture->width), static_cast<float>(picture->height)} /
         Picture::kPixelsPerDesignPixel;
}

Sprite findSprite(std::string_view path) {
  static std::map<std::string, std::optional<Picture>, std::less<>> pictures;
  auto entry = pictures.find(path);
  // Entries are never erased and a map does not move them, so the pointers inside sprites stay
  // good.
  if (entry == pictures.end()) entry = pictures.emplace(path, readHeader(path)).first;
  return {entry->second ? &*entry->second : nullptr, {}};
}

Sprite loadSprite(std::string_view path) {
  const Sprite sprite = findSprite(path);
  if (!sprite) throw std::runtime_error("The picture " + std::string(path) + " is missing");
  return sprite;
}

}  // namespace platform
