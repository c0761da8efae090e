#pragma once

#include "core/shortcuts.hpp"

namespace farshore {

// Flattens a line of text and lets it spring back to its height, also while the game is paused.
inline Tween unfold(Node& line, float seconds) {
  killTweens(line);
  line.scale = {1, 0};
  return atUiSpeed(tweenScale(line, 1, seconds)).ease(Ease::OutBack).ignoringPauseAll();
}

}  // namespace farshore
