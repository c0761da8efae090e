/*
 * Lays out the quest alarm as a popup, with the guide and the reward above the goal and its gauge.
 * The quest's pieces are built by the component's own QuestDisplay, which binds the labels and
 * images that set_Initialize fills later.
 */
#include "core/shortcuts.hpp"
#include "core/theme/popup.hpp"
#include "economy/trading_day/day_hold.hpp"
#include "office/quests/quest_alarm.hpp"

namespace farshore {

Element QuestAlarmCom::build() {
  Scripted<QuestAlarmCom> self("QuestAlarm");
  self.carrying<DayHold>();
  QuestDisplay& quest = self->display_;
  // The popup's close and the Accept button share this action, so both end in the flight to the
  // office button.
  const Action close = self.call(&QuestAlarmCom::btn_Click_OffAlarm);
  const auto caption = [](int number) { return uiText(tUiCategory::QuestAlarmPopup, number); };

  Element reward =
      column({.gap = 4, .align = Align::Center},
             text(&self->text_QuestRewardTitle, font::kCaption.sized(22)), quest.buildReward(120));
  Element content =
      column({.gap = 20},
             row({.gap = 32, .justify = Align::Center}, image(screenArt("guide")).size(150, 180),
                 std::move(reward)),
             inset(column({.gap = 12, .padding = 20}, quest.buildTitle(font::kHeading.centered()),
                          quest.buildGauge())),
             label(font::kParagraph.colored(color::kQuiet).centered(), caption(100)),
             textButton({.name = "Accept", .text = caption(101), .onClick = close, .textSize = 26})
                 .size(320, 76)
                 .aligned(Align::Center));

  // card_ is bound to the popup's window, which is therefore the node that pops in, flies and
  // shrinks.
  return popup(
      std::move(self),
      {.titleLabel = &self->text_Quest, .onClose = close, .width = 580, .window = &self->card_},
      std::move(content));
}

}  // namespace farshore
