#pragma once

#include "core/prelude.hpp"
#include "platform/ui/slider.hpp"

namespace farshore {

// The volumes, the two pages that can be skipped, and the player's id. A change holds at once.
class optionPannel : public Component {
 public:
  static Element build();

  void set_Localize();
  void initailize_Toggle();

  void OnBgmVolChanged(float value);
  void OnSeVolChanged(float value);
  void toggle_thiefSkip();
  void toggle_dayEndSkip();
  void copy_userID();
  void exit_optionPanel() { hide(); }

 private:
  void onCreated() override;
  void onShown() override;

  Node* window_ = nullptr;
  Label* text_userID = nullptr;
  Label* text_IdIndex = nullptr;
  Node* noIdNote_ = nullptr;
  Button* copyButton_ = nullptr;

  Label* text_BGM = nullptr;
  Label* text_SoundEffect = nullptr;
  Slider* bgmSlider = nullptr;
  Slider* seSlider = nullptr;
  float bgmVol = 0;
  float seVol = 0;

  // A ticked box skips its page.
  Label* text_ThiefInfo = nullptr;
  Label* text_DayEndInfo = nullptr;
  Toggle* checkBox_ThiefInfo = nullptr;
  Toggle* checkBox_DayEndInfo = nullptr;
};

}  // namespace farshore
