/*
 * Runs the rewarded ad page: a countdown with a filling bar, replaced by a collect button once the
 * time is up. The collect button, the close button and the page's own dismissal share one action,
 * which answers with isWatched_, so the answer depends on when the page is closed and not on how.
 * Build stores the seconds before the page is shown, since onShown starts the countdown from them.
 */
#include "shop/service_pages/ad_placard.hpp"

#include <cmath>

#include "core/text/string_ex.hpp"
#include "core/theme/popup.hpp"
#include "platform/scene/stage.hpp"
#include "shop/screen/shop_texts.hpp"

namespace farshore {
namespace {

constexpr Color kNightSky = Color::rgb(0x2c1f4a);

}  // namespace

Element AdPlacard::build(float seconds) {
  Scripted<AdPlacard> self("Ad");
  self->seconds_ = seconds;
  const Action dismiss = self.call(&AdPlacard::dismiss);
  const TextStyle light = font::kLight.centered().wrapping();
  Element waiting =
      column({.gap = 10}, text(&self->countdown_, light.sized(28)).named("Countdown"),
             progressBar(&self->progress_, color::kGold, 28),
             label(light.sized(20).colored(color::kRule), shopText(ShopText::AdClosingForfeits)));
  Element collect = textButton({.name = "Collect",
                                .tone = Tone::Go,
                                .text = shopText(ShopText::AdCollect),
                                .icon = icon("gift"),
                                .onClick = dismiss,
                                .textSize = 32});
  Element placard =
      column({.gap = 24, .padding = {80, 0}, .justify = Align::Center},
             label(light.sized(44).colored(color::kGold), shopText(ShopText::AdTitle)),
             image(screenArt("adPlacard")), label(light.sized(26), shopText(ShopText::AdSlogan)),
             stack({}, waiting.bind(&self->waiting_),
                   collect.hidden().size(400, 92).centered().bind(&self->collect_))
                 .height(150));
  return fullPage(std::move(self), Layer::Service, dismiss,
                  stack({}, std::move(placard),
                        glyphButton("Close", Tone::Stop, "close", dismiss, 64)
                            .floating(Align::End, Align::Start, {-24, 24})),
                  kNightSky);
}

void AdPlacard::onShown() { countDown().start(*this); }

// On frame time, since tweens are held with the day and hurried by the world speed-up.
Routine AdPlacard::countDown() {
  const std::string format = shopText(ShopText::AdRewardIn);
  float left = seconds_;
  // With zero or fewer seconds the loop is skipped, so the division by seconds_ never meets a zero
  // and the reward is ready at once.
  while (left > 0) {
    // Rounding up makes 4.2 seconds left read as 5, and keeps the text from showing 0 while the
    // loop still runs.
    countdown_->setText(StringEx::Format(format, static_cast<int>(std::ceil(left))));
    // With 30 seconds in all and 12 left, the bar stands at 1 - 12 / 30 = 0.6.
    progress_->setFillAmount(1 - left / seconds_);
    co_await nextFrame();
    left -= stage().frameTime();
  }
  // Set before the collect button appears, so that a press on it answers true.
  isWatched_ = true;
  waiting_->hide();
  collect_->show();
}

}  // namespace farshore
