#include "platform/motion/ease.hpp"

#include "platform/support/geometry.hpp"

namespace platform {
namespace {

// Draws back by a tenth of the way.
constexpr float kOvershoot = 1.70158F;

float quad(float t) { return t * t; }
float cubic(float t) { return t * t * t; }
float back(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }

// A ball dropped from 0 onto 1: after the fall, each of three hops is half as long as the last.
float bounce(float t) {
  constexpr float kFall = 1 / 2.75F;
  if (t < kFall) return quad(t / kFall);
  float time = t / kFall - 1;
  float half = 0.5F;
  for (int hop = 1; hop < 3 && time > 2 * half; ++hop) {
    time -= 2 * half;
    half /= 2;
  }
  return 1 - quad(half) + quad(time - half);
}

float reversed(float (*curve)(float), float t) { return 1 - curve(1 - t); }

float inAndOut(float (*curve)(float), float t) {
  return t < 0.5F ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

}  // namespace

float eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return quad(t);
    case Ease::OutQuad: return reversed(quad, t);
    case Ease::InOutQuad: return inAndOut(quad, t);
    case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
    case Ease::OutCubic: return reversed(cubic, t);
    case Ease::InBack: return back(t);
    case Ease::OutBack: return reversed(back, t);
    case Ease::InOutBack: return inAndOut(back, t);
    case Ease::InBounce: return reversed(bounce, t);
    case Ease::OutBounce: return bounce(t);
  }
  return t;
}

}  // namespace platform
