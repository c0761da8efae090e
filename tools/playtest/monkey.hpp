#pragma once

#include <map>
#include <string>

#include "platform/support/random.hpp"
#include "playtest/driver.hpp"

namespace playtest {

// Random taps, drags, back keys and waits, mostly on live controls. It is curious: it prefers what
// it has tapped least, and so gets to the end of long ways such as an order or a promotion.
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
  std::map<std::string, int> tapsByKind_;
};

}  // namespace playtest
