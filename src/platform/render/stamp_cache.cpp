/*
 * Builds, keeps and evicts the finished images that draw commands ask for. A lookup marks the
 * stamp with the current frame and, if it is new, makes it from text, a plain colour or a picture,
 * recolours it, crops it and hands it to the backend. The running byte total and the frame marks
 * decide what is evicted: the longest unused go first, and nothing used in the current frame goes.
 * The budget must be set before lookups, since making a large stamp reads it.
 */
#include "platform/render/stamp_cache.hpp"

#include <vector>

#include "platform/render/font.hpp"
#include "platform/support/log.hpp"

namespace platform {
namespace {

// Small pictures stay decoded, since they are stamped in many sizes and colours.
constexpr std::size_t kDecodedBudget = 3 << 20;
constexpr std::size_t kLargestKeptDecoded = kDecodedBudget / 16;
// Charged to every entry, so that those without a texture count towards the budget as well.
constexpr std::size_t kEntryOverhead = 384;

std::size_t bytesOf(const Picture& picture) {
  // Starting with sizeof makes the whole product std::size_t, so large pictures do not overflow
  // int.
  return sizeof(Color) * picture.width * picture.height;
}

Color greyed(Color color) {
  // The weights add up to 256, so the shift brings white back to exactly 255; pure green becomes
  // 255 * 150 >> 8 = 149.
  const auto level = static_cast<std::uint8_t>((color.r * 77 + color.g * 150 + color.b * 29) >> 8);
  return {level, level, level, color.a};
}

Color colored(Color pixel, const Stamp& stamp) {
  if (stamp.white) return {255, 255, 255, pixel.a};
  // Text was given its colour when it was rendered, and tinting it again would apply the colour
  // twice.
  if (stamp.text.empty()) pixel = pixel * stamp.color;
  return stamp.grey ? greyed(pixel) : pixel;
}

StampCache::Entry filledWith(Color color) {
  StampCache::Entry entry;
  entry.fill = color;
  return entry;
}

StampCache::Entry finished(Bitmap bitmap, const Stamp& stamp, Backend& backend) {
  if (stamp.mirrored) bitmap.mirror();
  if (stamp.white || stamp.grey || stamp.color != Color::white()) {
    for (Color& pixel : bitmap.pixels()) pixel = colored(pixel, stamp);
  }
  StampCache::Entry entry;
  entry.width = bitmap.width();
  entry.height = bitmap.height();
  entry.visible = bitmap.visibleArea();
  // A fully transparent image is kept without a texture, and its clear fill draws nothing.
  if (entry.visible.empty()) return entry;
  // Width and height were taken before this crop, because the visible part is placed in proportion
  // to the whole.
  if (entry.visible != PixelRect{0, 0, entry.width, entry.height})
    bitmap = bitmap.cropped(entry.visible);
  entry.texture = backend.prepare(std::move(bitmap));
  return entry;
}

}  // namespace

std::size_t StampCache::Entry::bytes() const {
  return kEntryOverhead + sizeof(Color) * visible.width * visible.height;
}

// Outline, white and grey are left out. Stamps that differ only there collide, and the map's
// equality test has to separate them.
std::size_t StampCache::Hash::operator()(const Stamp& stamp) const {
  std::size_t hash = stamp.picture ? std::hash<const Picture*>()(stamp.picture)
                                   : std::hash<std::string>()(stamp.text);
  for (const int part : {stamp.source.x, stamp.source.y, stamp.width, stamp.height,
                         static_cast<int>(stamp.color.hex()), static_cast<int>(stamp.mirrored)}) {
    hash = hash * 1000003 + static_cast<std::size_t>(part);
  }
  return hash;
}

const StampCache::Entry& StampCache::get(const Stamp& stamp, Backend& backend) {
  const auto [place, isNew] = entries_.try_emplace(stamp);
  Entry& entry = place->second;
  // Marked before making, because making may evict, and this entry must not be erased while it is
  // being filled.
  entry.lastFrame = frame_;
  if (isNew) {
    // If making throws, the empty entry stays in the map, so later lookups find it and do not try
    // again.
    try {
      entry = make(stamp, backend);
      // The assignment above replaced the mark with the new entry's zero.
      entry.lastFrame = frame_;
    } catch (const std::exception& error) {
      logError(error.what());
    }
    bytes_ += entry.bytes();
  }
  return entry;
}

StampCache::Entry StampCache::make(const Stamp& stamp, Backend& backend) {
  if (!stamp.text.empty()) {
    return finished(assetFont().render(stamp.text, stamp.height, stamp.color, stamp.outline,
                                       stamp.outlineColor),
                    stamp, backend);
  }
  if (!stamp.picture) return filledWith(colored(Color::white(), stamp));

  const Picture& picture = *stamp.picture;
  // A whole large picture is loaded straight at the stamp's size and not kept decoded. One used in
  // parts takes the path below, so that further parts can share the decoded copy.
  if (bytesOf(picture) > kLargestKeptDecoded &&
      stamp.source == PixelRect{0, 0, picture.width, picture.height}) {
    // Decoding takes far more memory than the stamp will. Only large stamps leave room it can use.
    const std::size_t ceiling = budget_ + budget_ / 3;
    const std::size_t needed = bytesOf(picture) + sizeof(Color) * stamp.width * stamp.height;
    // The min keeps the subtraction from wrapping below zero. With a budget of 30 MB the ceiling
    // is 40 MB: needing 15 MB shrinks the stamps to 25 MB, and needing 50 MB sets the limit to
    // zero.
    shrinkTo(ceiling - std::min(ceiling, needed), kLargestKeptDecoded);
    return finished(Bitmap::load(picture.file, stamp.width, stamp.height), stamp, backend);
  }
  const Bitmap& source = decoded(picture);
  if (const auto uniform = source.uniformColor(stamp.source))
    return filledWith(colored(*uniform, stamp));
  return finished(source.resampled(stamp.source, stamp.width, stamp.height), stamp, backend);
}

const Bitmap& StampCache::decoded(const Picture& picture) {
  if (const auto kept = decoded_.find(&picture); kept != decoded_.end()) return kept->second;
  // Tested before the new picture is added, so the total can pass the budget by one picture.
  // Clearing drops everything at once, so a returned reference holds only until the next call.
  if (decodedBytes_ > kDecodedBudget) {
    decoded_.clear();
    decodedBytes_ = 0;
  }
  decodedBytes_ += bytesOf(picture);
  return decoded_.emplace(&picture, Bitmap::load(picture.file)).first->second;
}

void StampCache::shrinkTo(std::size_t limit, std::size_t leastBytes) {
  // The limit is a goal: if the entries that may go run out first, the total stays above it.
  if (bytes_ <= limit) return;
  std::vector<decltype(entries_)::iterator> unused;
  for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
    if (entry->second.lastFrame != frame_ && entry->second.bytes() >= leastBytes)
      unused.push_back(entry);
  }
  std::ranges::sort(unused, {}, [](auto entry) { return entry->second.lastFrame; });
  // Erasing from an unordered_map leaves the other collected iterators valid.
  for (const auto entry : unused) {
    if (bytes_ <= limit) break;
    bytes_ -= entry->second.bytes();
    entries_.erase(entry);
  }
}

void StampCache::endFrame() {
  // Going well under the budget keeps this from running again on the very next frame.
  if (bytes_ > budget_) shrinkTo(budget_ * 7 / 8, 0);
  // Comes after the shrinking, which spares the stamps of the frame just drawn only while their
  // mark equals this number.
  ++frame_;
}

// Decoded pictures stay, since they do not depend on the backend, and stamps can be made from them
// again.
void StampCache::clear() {
  entries_.clear();
  bytes_ = 0;
}

}  // namespace platform
