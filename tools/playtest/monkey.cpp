#include "playtest/monkey.hpp"

namespace playtest {

void Monkey::act(int times) {
  for (int i = 0; i < times; ++i) act();
}

void Monkey::act() {
  const int percent = random_.range(0, 100);
  if (percent < 70) {
    driver_.tap(onSomeControl());
  } else if (percent < 76) {
    driver_.tap(anywhere());
  } else if (percent < 84) {
    const Vec2 from = percent < 80 ? onSomeControl() : anywhere();
    driver_.drag(from, anywhere());
  } else if (percent < 88) {
    driver_.back();
  } else {
    driver_.wait(random_.range(0.F, percent < 98 ? 1.F : 12.F));
  }
  if (driver_.runtime().input.focusedField() && random_.range(0, 4) == 0) driver_.type("오あ{0}");
}

Vec2 Monkey::anywhere() {
  const Vec2 screen = camera().screenSize;
  const float x = random_.range(0.F, screen.x);
  return {x, random_.range(0.F, screen.y)};
}

Vec2 Monkey::onSomeControl() {
  std::vector<const Node*> candidates;
  stage().root().forEachShown([&](const Node& node) {
    if ((node.solid && node.find<Control>()) || node.find<BoxCollider>())
      candidates.push_back(&node);
  });
  while (!candidates.empty()) {
    std::swap(candidates[random_.range(0, static_cast<int>(candidates.size()))], candidates.back());
    if (const auto point = Driver::reachablePoint(*candidates.back())) return *point;
    candidates.pop_back();
  }
  return anywhere();
}

}  // namespace playtest
