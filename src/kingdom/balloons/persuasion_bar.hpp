#pragma once

#include "core/prelude.hpp"

namespace farshore {

// The bar that fills, and the seconds that count down, while a guest is being persuaded. A cool
// trade starts like any other and is over half way.
class persuadingBarSlot : public Component {
 public:
  static Element build();

  // `persuadingSec` is half the store's sale time for a cool trade.
  void set_ActivePersuadingBar(bool b_CoolTrade, float persuadingSec);
  // Takes up a trade part of the way through. Both times include a cool trade's reaction.
  void On_PersuadingBar_changeDistrict(bool b_CoolTrade, float MaxSec, float remainPersuadingSec);
  void Off_PersuadingBar_changeDistrict();
  // Makes room at once for the balloon that ends the trade, instead of shrinking away under it.
  void giveWay();

 protected:
  void onUpdate(float frameTime) override;

 private:
  void reset(bool isCoolTrade);
  void persuade(float tradeSeconds, float secondsLeft);
  void reactCoolly(float seconds);
  void set_FadeOutPersuadingBar();
  void showSeconds(float seconds);
  void stopCountdown();

  float persuadingSec = 0;
  float realPersuadingSec_whenCoolTrade = 0;
  bool b_CoolTrade = false;
  bool countingTimer = false;
  float count_oneSec = 0;

  Node* plate_ = nullptr;
  Vec2 plateRest_;
  Image* image_persuadingBar = nullptr;
  Label* text_persuading = nullptr;
  Label* text_WaitSec = nullptr;
};

}  // namespace farshore
