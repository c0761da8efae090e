#pragma once

#include "platform/support/geometry.hpp"

// The proportions of the screen, in design pixels.
namespace farshore::metrics {

inline constexpr platform::Vec2 kDesignSize{720, 1280};
inline constexpr float kPixelsPerUnit = 97;

inline constexpr float kTopBars = 148;
inline constexpr float kBottomBar = 112;
inline constexpr float kStripHeight = 340;
inline constexpr float kStandCardWidth = 208;

inline constexpr float kButtonHeight = 64;
inline constexpr float kLeastControl = 48;

}  // namespace farshore::metrics
