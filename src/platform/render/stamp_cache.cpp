#include "platform/render/stamp_cache.hpp"

#include <vector>

#include "platform/render/font.hpp"

namespace platform {
namespace {

// Enough to keep the sliced pictures, which are cut anew for every size of panel.
constexpr std::size_t kDecodedBudget = 2 << 20;
constexpr std::size_t kEntryOverhead = 768;

Color greyed(Color color) {
  const auto level = static_cast<std::uint8_t>((color.r * 77 + color.g * 150 + color.b * 29) >> 8);
  return {level, level, level, color.a};
}

Color colored(Color pixel, const Stamp& stamp) {
  if (stamp.white) return {255, 255, 255, pixel.a};
  if (stamp.text.empty()) pixel = pixel * stamp.color;
  return stamp.grey ? greyed(pixel) : pixel;
}

}  // namespace

std::size_t StampCache::Entry::bytes() const {
  return kEntryOverhead + sizeof(Color) * visible.width * visible.height;
}

std::size_t StampCache::Hash::operator()(const Stamp& stamp) const {
  std::size_t hash = stamp.picture ? std::hash<const Picture*>()(stamp.picture)
                                   : std::hash<std::string>()(stamp.text);
  for (const int part : {stamp.source.x, stamp.source.y, stamp.width, stamp.height,
                         static_cast<int>(stamp.color.hex())}) {
    hash = hash * 1000003 + static_cast<std::size_t>(part);
  }
  return hash;
}

const StampCache::Entry& StampCache::get(const Stamp& stamp) {
  auto entry = entries_.find(stamp);
  if (entry == entries_.end()) {
    entry = entries_.emplace(stamp, make(stamp)).first;
    bytes_ += entry->second.bytes();
  }
  entry->second.lastFrame = frame_;
  return entry->second;
}

StampCache::Entry StampCache::make(const Stamp& stamp) {
  Bitmap bitmap;
  if (!stamp.text.empty()) {
    bitmap = assetFont().render(stamp.text, stamp.height, stamp.color, stamp.outline,
                                stamp.outlineColor);
  } else if (const auto uniform = stamp.picture ? decoded(*stamp.picture).uniformColor(stamp.source)
                                                : Color::white()) {
    Entry entry;
    entry.fill = colored(*uniform, stamp);
    return entry;
  } else {
    bitmap = decoded(*stamp.picture).resampled(stamp.source, stamp.width, stamp.height);
    if (decodedBytes_ > kDecodedBudget) {
      decoded_.clear();
      decodedBytes_ = 0;
    }
  }
  if (stamp.mirrored) bitmap.mirror();
  if (stamp.white || stamp.grey || stamp.color != Color::white()) {
    for (Color& pixel : bitmap.pixels()) pixel = colored(pixel, stamp);
  }
  return upload(bitmap);
}

StampCache::Entry StampCache::upload(const Bitmap& bitmap) {
  Entry entry;
  entry.width = bitmap.width();
  entry.height = bitmap.height();
  entry.visible = bitmap.visibleArea();
  if (entry.visible.empty()) return entry;

  const auto [x, y, width, height] = entry.visible;
  Bitmap pixels = bitmap.cropped(entry.visible);
  entry.opaque = pixels.isOpaque();
  // Blue first is the order of nearly every display, and the one SDL copies fastest.
  for (Color& pixel : pixels.pixels()) std::swap(pixel.r, pixel.b);
  const bool dropsAlpha = entry.opaque && SDL_BYTEORDER == SDL_LIL_ENDIAN;
  entry.texture.reset(
      checked(SDL_CreateTexture(&renderer_, dropsAlpha ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_BGRA32,
                                SDL_TEXTUREACCESS_STREAMING, width, height),
              "make a texture"));
  SDL_UpdateTexture(entry.texture.get(), nullptr, pixels.row(0), pixels.pitch());
  SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
  return entry;
}

const Bitmap& StampCache::decoded(const Picture& picture) {
  auto entry = decoded_.find(&picture);
  if (entry == decoded_.end()) {
    entry = decoded_.emplace(&picture, Bitmap::load(picture.file)).first;
    decodedBytes_ += sizeof(Color) * picture.width * picture.height;
  }
  return entry->second;
}

void StampCache::endFrame(std::size_t byteBudget) {
  if (bytes_ > byteBudget) {
    std::vector<decltype(entries_)::iterator> unused;
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
      if (entry->second.lastFrame != frame_) unused.push_back(entry);
    }
    std::ranges::sort(unused, {}, [](auto entry) { return entry->second.lastFrame; });
    // Going well under the budget keeps this from running again on the very next frame.
    for (const auto entry : unused) {
      if (bytes_ <= byteBudget * 3 / 4) break;
      bytes_ -= entry->second.bytes();
      entries_.erase(entry);
    }
  }
  ++frame_;
}

void StampCache::clear() {
  entries_.clear();
  bytes_ = 0;
}

}  // namespace platform
