#pragma once

#include <array>

namespace farshore {

// An edge of a kingdom, where people come and go: `pX0` is where it lies, and it runs from `pY0` to
// `pY1`. The upright edge keeps its x in `pX0`, the flat one its y.
struct class_ColliderCoordinate {
  float pX0 = 0;
  float pY1 = 0;
  float pY0 = 0;
};

inline constexpr int kUprightEdge = 0;
inline constexpr int kFlatEdge = 1;
using KingdomEdges = std::array<class_ColliderCoordinate, 2>;

}  // namespace farshore
