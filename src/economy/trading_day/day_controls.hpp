#pragma once

#include "core/hub/object_singleton.hpp"
#include "core/prelude.hpp"

namespace farshore {

// The pause button and the speed-up button, side by side. They stand in the HUD's top bar, but
// belong to the sales screen, which draws their state and greys them while it is hidden.
class DayControls : public ObjectSingleton<DayControls> {
 public:
  static Element build();

  void setEnabled(bool enabled);
  void showRunning(bool running);
  void showSpeedUp(bool active);
  void showTimeLeft(int WorldSpeedUpTimer);  // In seconds.

 private:
  Button* pauseButton_ = nullptr;
  Button* speedUpButton_ = nullptr;
  Image* Image_playPauseBtn = nullptr;
  Sprite sprite_Pause;
  Sprite sprite_Play;
  Label* text_SpeedUpTimer = nullptr;
  Image* image_speedBtn = nullptr;
};

}  // namespace farshore
