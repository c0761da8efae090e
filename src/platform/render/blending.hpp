#pragma once

#include <cstdint>
#include <span>

#include "platform/support/color.hpp"

namespace platform {

// 0xAARRGGBB, with the colour already multiplied by its alpha.
using Pixel = std::uint32_t;

inline Pixel toPixel(Color color) {
  if (color.a != 255) color = color * Color{color.a, color.a, color.a, 255};
  return Pixel{color.a} << 24 | color.hex();
}

// Both lay `source` over every pixel of `row`.
void blend(std::span<Pixel> row, const Pixel* source, std::uint8_t alpha);
void blend(std::span<Pixel> row, Pixel source);

// Moves each pixel of `row` its share of the way to the one in `to`, in 256ths.
void interpolate(std::span<Pixel> row, const Pixel* to, const std::uint32_t* shares);

// The colour between four neighbours, `right` and `down` 256ths of the way from the first.
inline Pixel interpolated(Pixel topLeft, Pixel topRight, Pixel bottomLeft, Pixel bottomRight,
                          unsigned right, unsigned down) {
  // With a spare byte above each channel, one multiplication weighs all four.
  constexpr std::uint64_t kChannels = 0x00ff'00ff'00ff'00ff;
  const auto spread = [](std::uint64_t pixel) { return (pixel | pixel << 24) & kChannels; };
  const auto mix = [](std::uint64_t from, std::uint64_t to, unsigned share) {
    return (from * (256 - share) + to * share) >> 8 & kChannels;
  };
  const std::uint64_t mixed = mix(mix(spread(topLeft), spread(topRight), right),
                                  mix(spread(bottomLeft), spread(bottomRight), right), down);
  return static_cast<Pixel>(mixed | mixed >> 24);
}

}  // namespace platform
