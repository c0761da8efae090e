/*
 * Picks one random action at a time and carries it out through the Driver. Taps and many drags
 * start on a control from onSomeControl, which weighs a few reachable candidates by how often
 * their kind was chosen before. Those counts last as long as the Monkey, so later actions lean
 * towards what is still little used.
 */
#include "playtest/monkey.hpp"

#include <cctype>

#include "platform/ui/text_field.hpp"

namespace playtest {
namespace {

constexpr int kControlsConsidered = 3;

// The rows of a list differ only in their numbers.
std::string kindOf(const Node& control) {
  std::string path = control.path();
  // Item10101/Order and Item10102/Order both become Item/Order and share one count. The letter is
  // unsigned because isdigit must not be given a negative value.
  std::erase_if(path, [](unsigned char letter) { return std::isdigit(letter) != 0; });
  return path;
}

}  // namespace

void Monkey::act(int times) {
  for (int i = 0; i < times; ++i) act();
}

void Monkey::act() {
  const int percent = random_.range(0, 100);
  // Of 100 actions about 70 tap a control, 6 tap anywhere, 8 drag, 4 go back and 12 wait, 2 of
  // these for up to 12 seconds.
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
  // Asked after the action, which may have moved the focus.
  TextField* field = driver_.runtime().input.focusedField();
  if (field && random_.range(0, 10) == 0) {
    driver_.type("오あ{0}");
  } else if (field) {
    field->eraseLast();
  }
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
  int* fewestTaps = nullptr;
  Vec2 choice;
  for (int seen = 0; seen < kControlsConsidered && !candidates.empty(); candidates.pop_back()) {
    // The pick is swapped to the back, where the loop's pop_back removes it even after a continue,
    // so no candidate is drawn twice.
    std::swap(candidates[random_.range(0, static_cast<int>(candidates.size()))], candidates.back());
    const auto point = Driver::reachablePoint(*candidates.back());
    if (!point) continue;
    ++seen;
    int& taps = tapsByKind_[kindOf(*candidates.back())];
    if (fewestTaps && *fewestTaps <= taps) continue;
    // The pointer stays good while later kinds are added, because a std::map does not move its
    // elements.
    fewestTaps = &taps;
    choice = *point;
  }
  if (!fewestTaps) return anywhere();
  ++*fewestTaps;
  return choice;
}

}  // namespace playtest
