#pragma once

#include "core/prelude.hpp"

namespace farshore {

class thiefControler;

// Keeps the one thief of the game and sends him on his way.
class thiefComponent : public Component {
 public:
  // He is drawn among the people of `kingdom`. Nothing happens while he is still on his last walk.
  void active_Thief(Vec2 v3_StartPosition, Vec2 v3_DestinationPosition, Node& kingdom);
  void set_PauseCheck();

  thiefControler* myThief = nullptr;

 protected:
  void onCreated() override;
};

}  // namespace farshore
