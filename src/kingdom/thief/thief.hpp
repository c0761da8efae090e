#pragma once

#include "kingdom/guests/figure.hpp"

namespace farshore {

// The thief, who crosses a kingdom once a day and is worth a bounty to whoever taps him.
class thiefControler final : public Figure {
 public:
  static Element build();

  void set_WalkingDestination(Vec2 v3_StartPosition, Vec2 v3_DestinationPosition,
                              float walkingDuration);

 private:
  void arrest();
  void end_Active();
  void end_Active_Noreaction();

  bool isTouch = false;
};

}  // namespace farshore
