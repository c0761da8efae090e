#pragma once

#include <vector>

#include "platform/render/sprite.hpp"
#include "platform/support/random.hpp"
#include "platform/ui/graphic.hpp"

namespace platform {

struct BurstStyle {
  std::vector<Sprite> sprites;
  std::vector<Color> colors{Color::white()};
  int count = 40;
  float speed = 700;  // Of the fastest particle, in design pixels a second.
  float gravity = 500;
  float seconds = 1.2F;
};

// Throws particles out from the middle of its box.
class ParticleBurst final : public Graphic {
 public:
  explicit ParticleBurst(BurstStyle style) : style_(std::move(style)) {}

  void play();
  bool isPlaying() const { return !particles_.empty(); }

  void paint(const Painter& painter, const Rect& box) const override;

 protected:
  void onUpdate(float frameTime) override;
  void onHidden() override { particles_.clear(); }

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float secondsLeft;
    Sprite sprite;
    Color color;
  };

  BurstStyle style_;
  // Its own, so that a look leaves the game's run of random numbers alone.
  SeededRandom random_{1};
  std::vector<Particle> particles_;
};

}  // namespace platform
