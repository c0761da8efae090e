#pragma once

#include "core/prelude.hpp"

namespace farshore {

// What the sales screen shows beside its stands: the state of the pause, the way out of the display
// choice, and the world speed-up with its countdown. It shares its object with the sales manager.
class UiElement_Sales : public Component {
 public:
  // The exit panel of the display choice, for the sales screen's layout.
  Element buildExitPanel();

  void btnClick_PauseBtn();
  void swith_PauseBtnImage();

  bool isChoosingStand() const { return Panel_btn_Exit_ChoseDisplay->isShown(); }
  void Switch_Panel_btn_Exit_ChoseDisplay();
  void btnClick_Panel_btn_Exit_ChoseDisplay();

  void btnClick_WorldSpeedTimerActive();
  void set_ActiveWorldSpeedTimer();
  void set_PauseWorldSpeedTimer();
  void set_PlayWorldSpeedTimer();
  // With the no-ads purchase the speed-up is on for good.
  void check_WorldSpeedUp_noAds();

 protected:
  void onCreated() override;
  void onShown() override;
  void onStarted() override { initialize_WorldSeddpTimer(); }
  void onHidden() override;

 private:
  void set_CanvasSize();
  void set_Initialize();
  void initialize_WorldSeddpTimer();
  void set_StopWorldSpeedTimer();
  Routine countDown();

  Label* Text_Exit_ChoseDisplay = nullptr;
  Node* Panel_btn_Exit_ChoseDisplay = nullptr;
  Routine countdown_;
  int WorldSpeedTiemrSec = 0;
  bool isTimerActive = false;    // A speed-up earned with an ad is on.
  bool isWorldSpeedRun = false;  // The speed-up is on for good.
};

// The sales screen's own.
UiElement_Sales& salesView();

}  // namespace farshore
