/*
 * Blends rows of pixels whose colours are already multiplied by their alpha, four pixels at a
 * time. The public functions each hand `changeRow` a lambda, which gets a loaded group with its
 * place in the row and gives back the group to store there. Channels are widened to 16 bits for
 * the arithmetic and packed again after it.
 */
#include "platform/render/blending.hpp"

#include <bit>
#include <cstring>

namespace platform {
namespace {

// Four pixels, which the compiler works on at once, and the same bytes as pairs of channels.
using Quad [[gnu::vector_size(16)]] = Pixel;
using Pairs [[gnu::vector_size(16)]] = std::uint16_t;

// Copies the share into both halves of its pixel, so 0x000000ff becomes 0x00ff00ff. A share has to
// fit in 16 bits.
inline Pairs forEachChannel(Quad shares) { return std::bit_cast<Pairs>(shares | shares << 16); }

// Every channel times its pixel's share, from 0 to 255, rounded.
inline Quad scaled(Quad pixels, Quad shares) {
  const auto factors = forEachChannel(shares);
  const auto times = [&](Pairs channels) {
    // Divides by 255 without a division. The largest case, 255 * 255 + 128 = 65153, still fits in
    // 16 bits, and (65153 + 254) >> 8 gives 255.
    const Pairs product = channels * factors + 128;
    return (product + (product >> 8)) >> 8;
  };
  const auto pairs = std::bit_cast<Pairs>(pixels);
  return std::bit_cast<Quad>(times(pairs & 0xff) | times(pairs >> 8) << 8);
}

// The inverted top byte is 255 less the alpha of `above`. No channel exceeds its alpha, so the
// sums stay within 255 and nothing carries into the next channel.
inline Quad over(Quad above, Quad below) { return above + scaled(below, ~above >> 24); }

inline Quad load(const Pixel* pixels, std::size_t count) {
  Quad quad{};
  std::memcpy(&quad, pixels, count * sizeof(Pixel));
  return quad;
}

// `change(pixels, x, count)` gives what becomes of the `count` pixels from `x` on.
template <class Change>
void changeRow(std::span<Pixel> row, Change change) {
  const auto changeAt = [&](std::size_t x, std::size_t count) {
    const Quad result = change(load(&row[x], count), x, count);
    std::memcpy(&row[x], &result, count * sizeof(Pixel));
  };
  std::size_t x = 0;
  for (; x + 4 <= row.size(); x += 4) changeAt(x, 4);
  for (; x < row.size(); ++x) changeAt(x, 1);
}

}  // namespace

[[gnu::flatten]] void blend(std::span<Pixel> row, const Pixel* source, std::uint8_t alpha) {
  if (alpha == 255) {
    return changeRow(
        row, [=](Quad below, auto x, auto count) { return over(load(source + x, count), below); });
  }
  changeRow(row, [=](Quad below, auto x, auto count) {
    return over(scaled(load(source + x, count), Quad{} + alpha), below);
  });
}

[[gnu::flatten]] void blend(std::span<Pixel> row, Pixel source) {
  const Quad above = Quad{} + source;
  if (source >> 24 == 255) return changeRow(row, [=](Quad, auto, auto) { return above; });
  changeRow(row, [=](Quad below, auto, auto) { return over(above, below); });
}

[[gnu::flatten]] void interpolate(std::span<Pixel> row, const Pixel* to,
                                  const std::uint32_t* shares) {
  changeRow(row, [=](Quad pixels, auto x, auto count) {
    const Pairs share = forEachChannel(load(shares + x, count));
    const auto mix = [&](Pairs from, Pairs towards) {
      // Shares run from 0 to 256, so the sum is at most 255 * 256 and fits. From 100 towards 200
      // with share 64 gives 32000 >> 8 = 125.
      return (from * (256 - share) + towards * share) >> 8;
    };
    const auto here = std::bit_cast<Pairs>(pixels);
    const auto there = std::bit_cast<Pairs>(load(to + x, count));
    return std::bit_cast<Quad>(mix(here & 0xff, there & 0xff) | mix(here >> 8, there >> 8) << 8);
  });
}

}  // namespace platform
