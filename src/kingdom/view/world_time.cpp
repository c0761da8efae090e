/*
 * Applies the pause flag to the world's pace and to new tweens, and derives walking times from
 * distance.
 */
#include "kingdom/view/world_time.hpp"

#include "core/data/game_clock.hpp"
#include "core/data/tuning.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"

namespace farshore {

float worldPace() {
  return Singletone::Instance().isNotPause ? hub().timeData->timerWorldSpeed : 0;
}

Tween inWorldTime(const Tween& tween) {
  if (!Singletone::Instance().isNotPause) tween.pause();
  return tween;
}

// The factor is seconds per unit of distance, so a higher value walks slower: distance 3 at 2
// takes 6 seconds.
float walkSeconds(Vec2 from, Vec2 to) { return distance(from, to) * Singletone::f_peopleWalkSpeed; }

}  // namespace farshore
