/*
 * Pops a picture in while its white fades out step by step; settle() returns scale and flash to
 * rest, whether the fade ends, restarts or is hidden.
 */
#include "kingdom/scenery/white_flash.hpp"

#include "core/shortcuts.hpp"
#include "platform/render/world_view.hpp"

namespace farshore {
namespace {

constexpr float kPopInSeconds = 0.5F;

}  // namespace

void control_WhiteScale::onCreated() { _renderer = &node().get<SpriteRenderer>(); }

void control_WhiteScale::whiteScale_OneToZero(float f_durateion) {
  if (!isShownInTree()) return;
  settle();
  popping_ = popIn(node(), kPopInSeconds);
  AccumulateWhiteScale = 1;
  // For 1.6 seconds each step takes 0.1 / 1.6 = 0.0625, so the first flash drawn is 0.9375.
  whiteScalePerSec = coroutinTime / f_durateion;
  fading_ = fade();
  fading_.start(*this);
}

Routine control_WhiteScale::fade() {
  while ((AccumulateWhiteScale -= whiteScalePerSec) > 0) {
    _renderer->flash = AccumulateWhiteScale;
    co_await waitSeconds(coroutinTime);
  }
  settle();
}

void control_WhiteScale::settle() {
  fading_.stop();
  popping_.kill();
  node().scale = {1, 1};
  _renderer->flash = 0;
}

}  // namespace farshore
