/*
 * Builds the pause and speed-up buttons and redraws their looks on request. Presses go straight to
 * salesView(), and the running and speed-up states are not stored here: the caller passes them in,
 * and the picture, tint or time left follows.
 */
#include "economy/trading_day/day_controls.hpp"

#include "core/text/string_ex.hpp"
#include "core/theme/widgets.hpp"
#include "economy/trading_day/sales_view.hpp"

namespace farshore {
namespace {

constexpr float kHeight = 62;
constexpr Color kIdleTint = Color::rgb(0xe65c4f);
constexpr Color kRunningTint = Color::rgb(0xe6994d);

}  // namespace

Element DayControls::build() {
  Scripted<DayControls> self("DayControls");
  self->sprite_Pause = glyph("pause");
  self->sprite_Play = glyph("play");
  const TextStyle style = buttonText(Tone::Stop, 22);
  Element pause = glyphButton(
      "Pause", Tone::Plain, "pause", [] { salesView().btnClick_PauseBtn(); }, kHeight);
  // Takes the picture from inside the finished button so that showRunning can swap it. This relies
  // on the picture being the button's first child.
  self->Image_playPauseBtn = &pause.node().children().front()->get<Image>();
  Element speedUp = button(
      "SpeedUp", Tone::Plain, [] { salesView().btnClick_WorldSpeedTimerActive(); },
      row({.gap = 5, .justify = Align::Center}, label(style, "x2"),
          text(&self->text_SpeedUpTimer, style).named("TimeLeft")));
  return self.with(row({.gap = 8}, pause.bind(&self->pauseButton_),
                       speedUp.colored(kIdleTint)
                           .padding({4, 2, 4, 8})
                           .size(118, kHeight)
                           .bind(&self->speedUpButton_)
                           .bind(&self->image_speedBtn)));
}

void DayControls::setEnabled(bool enabled) {
  pauseButton_->setEnabled(enabled);
  speedUpButton_->setEnabled(enabled);
}

void DayControls::showRunning(bool running) {
  // The picture shows what a press will do, so a running day shows the pause sign.
  Image_playPauseBtn->setSprite(running ? sprite_Pause : sprite_Play);
}

void DayControls::showSpeedUp(bool active) {
  image_speedBtn->color = active ? kRunningTint : kIdleTint;
}

void DayControls::showTimeLeft(int WorldSpeedUpTimer) {
  // Writes minutes and seconds with two digits each: 125 seconds gives 125 / 60 = 2 and 125 % 60 =
  // 5, so 02:05.
  text_SpeedUpTimer->setText(
      StringEx::Format("{0:00}:{1:00}", WorldSpeedUpTimer / 60 % 60, WorldSpeedUpTimer % 60));
}

}  // namespace farshore
