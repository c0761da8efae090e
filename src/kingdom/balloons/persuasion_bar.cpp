/*
 * Runs the bar of one trade: a linear fill, a countdown in steps of one second and, at the end, a
 * shrink that hides it. Both ways of starting go through reset(), which ends whatever was moving;
 * then persuade() starts fill and countdown together, unless a cool trade is taken up during its
 * reaction. When the fill is done a plain trade shrinks away, while a cool one stands half full,
 * shakes its plate in reactCoolly() and then shrinks.
 */
#include "kingdom/balloons/persuasion_bar.hpp"

#include "core/data/tuning.hpp"
#include "core/shortcuts.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/text/percentages.hpp"
#include "core/text/string_ex.hpp"
#include "core/theme/palette.hpp"
#include "kingdom/view/world_time.hpp"

namespace farshore {
namespace {

constexpr int kPersuadingText = 0;
constexpr int kCoolTradeText = 1;
constexpr float kInOutSeconds = Singletone::f_timer_objectInOutTiming;
constexpr float kCoolSeconds = Singletone::f_Timer_CollTrade;
// 2.6 - 0.6 is a hair under 2 in floats, and would be cut to 1.9.
constexpr float kFloatSlack = 0.001F;
constexpr float kCoolFill = 0.5F;
constexpr Shake kCoolShake{.strength = {2.5F, 0}, .vibrato = 20, .fadesOut = false};

}  // namespace

void persuadingBarSlot::set_ActivePersuadingBar(bool b_CoolTrade, float persuadingSec) {
  reset(b_CoolTrade);
  node().scale = {};
  inWorldTime(tweenScale(node(), 1, kInOutSeconds).ease(Ease::OutBack));
  persuade(persuadingSec, persuadingSec);
}

void persuadingBarSlot::On_PersuadingBar_changeDistrict(bool b_CoolTrade, float MaxSec,
                                                        float remainPersuadingSec) {
  reset(b_CoolTrade);
  node().scale = {1, 1};
  const float reaction = b_CoolTrade ? kCoolSeconds : 0;
  // A cool trade's times include the reaction, so it is taken off both. With a reaction of 1, a
  // MaxSec of 5 and 3 left, persuade() gets 4 and 2: the bar starts at 0.5 * (1 - 2 / 4) = 0.25
  // and the label at 2 + 4 = 6 seconds.
  if (remainPersuadingSec >= reaction)
    return persuade(MaxSec - reaction, remainPersuadingSec - reaction);

  // Only the reaction is left, so no countdown runs; the end value is set here for stopCountdown()
  // to show.
  realPersuadingSec_whenCoolTrade = MaxSec - reaction;
  image_persuadingBar->setFillAmount(kCoolFill);
  reactCoolly(remainPersuadingSec);
}

void persuadingBarSlot::Off_PersuadingBar_changeDistrict() {
  reset(false);
  hide();
}

// Out of sight at once, and put away on the next frame, as a finished fade-out would be.
void persuadingBarSlot::giveWay() {
  reset(b_CoolTrade);
  node().scale = {};
  delayedCall(node(), 0, [this] { hide(); });
}

void persuadingBarSlot::reset(bool isCoolTrade) {
  for (const Node* moving : {&node(), plate_, &image_persuadingBar->node()}) killTweens(*moving);
  // A shake cut short can leave the plate off its place, and the next one would start from there.
  plate_->position = plateRest_;
  b_CoolTrade = isCoolTrade;
  countingTimer = false;
  count_oneSec = 0;
}

void persuadingBarSlot::persuade(float tradeSeconds, float secondsLeft) {
  text_persuading->setText(uiText(tUiCategory::ui3_PersuadingBar, kPersuadingText));
  text_persuading->setColor(color::kInk);
  realPersuadingSec_whenCoolTrade = b_CoolTrade ? tradeSeconds : 0;
  showSeconds(secondsLeft + realPersuadingSec_whenCoolTrade);
  countingTimer = true;

  const float fullFill = b_CoolTrade ? kCoolFill : 1;
  image_persuadingBar->setFillAmount(fullFill * (1 - secondsLeft / tradeSeconds));
  inWorldTime(tweenFill(*image_persuadingBar, fullFill, secondsLeft))
      .ease(Ease::Linear)
      .onComplete([this] {
        if (b_CoolTrade) {
          soundManager::Instance().playSoudEffect_CoinUpdate(tSoundEffect::cool);
          reactCoolly(kCoolSeconds);
        } else {
          stopCountdown();
          set_FadeOutPersuadingBar();
        }
      });
}

void persuadingBarSlot::reactCoolly(float seconds) {
  stopCountdown();
  text_persuading->setText(uiText(tUiCategory::ui3_PersuadingBar, kCoolTradeText));
  text_persuading->setColor(color::kRise);
  inWorldTime(tweenShake(*plate_, seconds, kCoolShake)).onComplete([this] {
    set_FadeOutPersuadingBar();
  });
}

void persuadingBarSlot::set_FadeOutPersuadingBar() {
  // Not in world time, unlike the fill and the shake.
  tweenScale(node(), 0, kInOutSeconds).ease(Ease::InBack).onComplete([this] { hide(); });
}

void persuadingBarSlot::onUpdate(float frameTime) {
  if (!countingTimer) return;
  count_oneSec += frameTime * worldPace();
  if (count_oneSec <= 1) return;
  count_oneSec = 0;
  // Steps on only while the next value is still above the end value. A plain trade of 3 shows 3,
  // 2, 1 and then 0; a cool one of 2 starts at 4, shows 3 and then stops at 2.
  if (persuadingSec - 1 > kFloatSlack + realPersuadingSec_whenCoolTrade) {
    showSeconds(persuadingSec - 1);
  } else {
    stopCountdown();
  }
}

// A plain trade counts down to 0, a cool one to the seconds that it really took.
void persuadingBarSlot::stopCountdown() {
  countingTimer = false;
  showSeconds(realPersuadingSec_whenCoolTrade);
}

void persuadingBarSlot::showSeconds(float seconds) {
  persuadingSec = utilClass_mathFormularUtil::CheckN1(seconds + kFloatSlack);
  text_WaitSec->setText(StringEx::Format("{0}s", persuadingSec));
}

}  // namespace farshore
