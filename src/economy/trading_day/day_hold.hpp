#pragma once

#include "core/prelude.hpp"

namespace farshore {

// Keeps the trading day still while its object is shown, and lets it go on afterwards only if it
// was running.
class DayHold : public Component {
 protected:
  // Not when shown: a panel that opens in the same frame pauses and resumes the day itself, and a
  // day may also start by itself later.
  void onUpdate(float frameTime) override;
  void onHidden() override;

 private:
  bool holdsDay_ = false;
};

}  // namespace farshore
