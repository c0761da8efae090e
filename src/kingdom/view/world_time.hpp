#pragma once

#include "core/prelude.hpp"

namespace farshore {

// How fast the kingdoms' own clocks run: 0 while paused, 1, or 2 during the speed-up.
float worldPace();

// Holds a tween that is made during the pause, as the pause held those made before it.
Tween inWorldTime(const Tween& tween);

float walkSeconds(Vec2 from, Vec2 to);

}  // namespace farshore
