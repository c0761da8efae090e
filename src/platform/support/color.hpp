/*
 * Keeps a colour as four 8-bit channels and converts it to and from 0xRRGGBB numbers, which carry
 * no alpha.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace platform {

struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  static constexpr Color rgb(std::uint32_t hex) {
    // Each cast keeps the low byte: 0x336699 gives 0x33, 0x66 and 0x99.
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
            static_cast<std::uint8_t>(hex), 255};
  }
  static constexpr Color white() { return rgb(0xffffff); }
  static constexpr Color black() { return rgb(0x000000); }

  constexpr std::uint32_t hex() const { return r << 16 | g << 8 | b; }
  constexpr Color withAlpha(float alpha) const {
    // The fraction is dropped, so 0.5 gives 127.
    return {r, g, b, static_cast<std::uint8_t>(std::clamp(alpha, 0.F, 1.F) * 255)};
  }
  constexpr Color operator*(Color other) const {
    // Dividing by 255 makes white the neutral factor: 128 * 255 / 255 is 128.
    const auto times = [](int x, int y) { return static_cast<std::uint8_t>(x * y / 255); };
    return {times(r, other.r), times(g, other.g), times(b, other.b), times(a, other.a)};
  }
  bool operator==(const Color&) const = default;
};

}  // namespace platform
