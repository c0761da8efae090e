#pragma once

namespace platform {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InOutSine,
  OutCubic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
};

// The curve's value at `t` from 0 to 1. Every curve begins at exactly 0 and ends at exactly 1.
float eased(Ease ease, float t);

}  // namespace platform
