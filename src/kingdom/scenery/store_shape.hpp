#pragma once

#include "platform/support/geometry.hpp"

// Where things are in every store's picture, in its pixels from the middle of its base, y
// downwards.
namespace farshore::store_shape {

using platform::Vec2;

inline constexpr Vec2 kSize{150, 175};
inline constexpr Vec2 kBase{75, 165};  // From the picture's top left corner.
inline constexpr float kClerkSize = 42;
inline constexpr float kGoodSize = 19;
inline constexpr int kGoodCount = 6;

// The middle of the portrait's lower edge.
constexpr Vec2 clerkSpot(int slot) { return {slot == 0 ? -22.F : 22.F, -30}; }
constexpr Vec2 goodCentre(int place) { return {-45 + 18 * static_cast<float>(place), -16}; }

}  // namespace farshore::store_shape
