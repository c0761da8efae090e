#include "platform/render/blending.hpp"

#include <bit>
#include <cstring>

namespace platform {
namespace {

// Four pixels, which the compiler works on at once, and the same bytes as pairs of channels.
using Quad [[gnu::vector_size(16)]] = Pixel;
using Pairs [[gnu::vector_size(16)]] = std::uint16_t;

// Every channel times its pixel's share, from 0 to 255, rounded.
inline Quad scaled(Quad pixels, Quad shares) {
  const auto factors = std::bit_cast<Pairs>(shares | shares << 16);
  const auto times = [&](Pairs channels) {
    const Pairs product = channels * factors + 128;
    return (product + (product >> 8)) >> 8;
  };
  const auto pairs = std::bit_cast<Pairs>(pixels);
  return std::bit_cast<Quad>(times(pairs & 0xff) | times(pairs >> 8) << 8);
}

inline Quad over(Quad above, Quad below) { return above + scaled(below, ~above >> 24); }

// `sourceAt(x, count)` gives the `count` pixels that go over the row from `x` on.
template <class Source>
void blendRow(std::span<Pixel> row, Source sourceAt) {
  const auto blendAt = [&](std::size_t x, std::size_t count) {
    Quad below{};
    std::memcpy(&below, &row[x], count * sizeof(Pixel));
    const Quad result = over(sourceAt(x, count), below);
    std::memcpy(&row[x], &result, count * sizeof(Pixel));
  };
  std::size_t x = 0;
  for (; x + 4 <= row.size(); x += 4) blendAt(x, 4);
  for (; x < row.size(); ++x) blendAt(x, 1);
}

}  // namespace

[[gnu::flatten]] void blend(std::span<Pixel> row, const Pixel* source, std::uint8_t alpha) {
  const auto load = [source](std::size_t x, std::size_t count) {
    Quad pixels{};
    std::memcpy(&pixels, source + x, count * sizeof(Pixel));
    return pixels;
  };
  if (alpha == 255) return blendRow(row, load);
  blendRow(row, [&](std::size_t x, std::size_t count) {
    return scaled(load(x, count), Quad{} + alpha);
  });
}

[[gnu::flatten]] void blend(std::span<Pixel> row, Pixel source) {
  if (source >> 24 != 255)
    return blendRow(row, [source](std::size_t, std::size_t) { return Quad{} + source; });
  const Quad quad = Quad{} + source;
  std::size_t x = 0;
  for (; x + 4 <= row.size(); x += 4) std::memcpy(&row[x], &quad, sizeof quad);
  for (; x < row.size(); ++x) row[x] = source;
}

}  // namespace platform
