/*
 * Keeps a list of particles that `play` fills, `onUpdate` moves and thins out, and `paint` draws
 * around the middle of the box. Playing again during a burst adds to those still in flight.
 */
#include "platform/ui/particle_burst.hpp"

#include "platform/render/painter.hpp"

namespace platform {
namespace {

constexpr float kSpeedKeptEachSecond = 0.06F;
constexpr float kFadeSeconds = 0.35F;

}  // namespace

void ParticleBurst::play() {
  const auto pick = [this](const auto& list) {
    // Both lists need at least one entry, as `at` has nothing to return from an empty one.
    return list.at(random_.range(0, static_cast<int>(list.size())));
  };
  for (int i = 0; i < style_.count; ++i) {
    const float angle = random_.range(0.F, 2 * kPi);
    const float speed = style_.speed * random_.range(0.3F, 1.F);
    particles_.push_back({{},
                          Vec2{std::cos(angle), std::sin(angle)} * speed,
                          style_.seconds * random_.range(0.6F, 1.F),
                          pick(style_.sprites),
                          pick(style_.colors)});
  }
}

void ParticleBurst::onUpdate(float frameTime) {
  for (Particle& particle : particles_) {
    // The power makes the slowing independent of the frame rate: two halves of a second keep about
    // 0.245 each, which together is the same 0.06.
    particle.velocity = particle.velocity * std::pow(kSpeedKeptEachSecond, frameTime);
    particle.velocity.y += style_.gravity * frameTime;
    particle.position += particle.velocity * frameTime;
    particle.secondsLeft -= frameTime;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.secondsLeft <= 0; });
}

void ParticleBurst::paint(const Painter& painter, const Rect& box) const {
  for (const Particle& particle : particles_) {
    // Fully opaque until 0.35 seconds are left; at 0.07 seconds the factor is 0.2.
    painter.faded(std::min(1.F, particle.secondsLeft / kFadeSeconds))
        .sprite(particle.sprite,
                Rect::around(box.center() + particle.position, particle.sprite.size()),
                particle.color);
  }
}

}  // namespace platform
