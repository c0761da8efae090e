#pragma once

#include "platform/support/random.hpp"
#include "playtest/driver.hpp"

namespace playtest {

// Random taps, drags, back keys and waits, mostly on live controls.
class Monkey {
 public:
  Monkey(Driver& driver, std::uint64_t seed) : driver_(driver), random_(seed) {}

  void act();
  void act(int times);

 private:
  Vec2 anywhere();
  Vec2 onSomeControl();

  Driver& driver_;
  SeededRandom random_;
};

}  // namespace playtest
