#pragma once

#include <functional>

#include "economy/trading_day/day_hold.hpp"

namespace farshore {

// A page that an outside service lays over the game. It is made for one showing.
class ServicePage : public DayHold {
 public:
  using Answer = std::function<void(bool)>;

  // Told how the page ended.
  Answer onClosed;

  void close(bool answer);
};

}  // namespace farshore
