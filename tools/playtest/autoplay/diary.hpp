#pragma once

#include <string>

#include "platform/support/ordered_map.hpp"

namespace playtest::autoplay {

// On which day the player first did what. Days count from 1.
struct Diary {
  using Firsts = platform::OrderedMap<std::string, int>;

  static constexpr int kOpeningDays = 30;

  Firsts milestones;  // "elf", "orc", "licence1" and so on.
  Firsts districts;   // "human2", "elf1" and so on.
  Firsts firsts;      // "order" and "draw".
  // The most days from one purchase of a licence, visa, store, level or facility to the next,
  // within the opening days.
  int longestGap = 0;

  static void note(Firsts& page, const std::string& event, int day) {
    if (!page.contains(event)) page.add(event, day);
  }

  // A day without a purchase counts as if the next one will bring one.
  void closeDay(int day, bool bought) {
    if (day > kOpeningDays) return;
    daysWithout_ = bought ? 0 : daysWithout_ + 1;
    longestGap = std::max(longestGap, daysWithout_ + 1);
  }

 private:
  int daysWithout_ = 0;
};

}  // namespace playtest::autoplay
