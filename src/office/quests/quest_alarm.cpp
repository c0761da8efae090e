/*
 * Fills the quest alarm and animates its coming and going. Each showing resets the card and pops
 * it in; closing it sends it to the office button while it shrinks, and the end of the shrinking
 * hides the alarm.
 */
#include "office/quests/quest_alarm.hpp"

#include "core/hub/data_manager.hpp"
#include "core/hud/hud_bars.hpp"
#include "core/hud/hud_manager.hpp"
#include "core/shortcuts.hpp"
#include "platform/ui/canvas.hpp"

namespace farshore {
namespace {

constexpr float kPopInSeconds = 0.3F;
constexpr float kFlightSeconds = 0.35F;
constexpr float kShrinkSeconds = 0.4F;

}  // namespace

void QuestAlarmCom::set_Localize() {
  text_Quest->setText(uiText(tUiCategory::ui4_OfficeLongQuest, 0));
  text_QuestRewardTitle->setText(uiText(tUiCategory::QuestAlarmPopup, 0));
}

// Its last flight has left the card at the office button.
void QuestAlarmCom::onShown() {
  leaving_ = false;
  killTweens(*card_);
  card_->position = {};
  popIn(*card_, kPopInSeconds);
}

void QuestAlarmCom::set_Initialize(int slotID) {
  // An unknown id leaves the card's contents as they were.
  if (const auto* quest = hub().officeData->dic_LongQuest.find(slotID)) display_.show(*quest);
}

void QuestAlarmCom::btn_Click_OffAlarm() {
  // Further clicks during the flight are ignored until onShown clears the flag.
  if (std::exchange(leaving_, true)) return;
  killTweens(*card_);

  const UiElement_Fixed& bars = *UI_FixedManager::Instance().com_UiElement_Fixed;
  // Puts the card on the button for a moment to read that spot in the card's own coordinates, then
  // puts it back, so that the flight starts from where the card was.
  const Vec2 start = card_->position;
  moveToScreenPoint(*card_, bars.return_CategoryBtnP(screen::kOffice));
  const Vec2 officeButton = std::exchange(card_->position, start);

  atUiSpeed(tweenMove(*card_, officeButton, kFlightSeconds)).ease(Ease::OutBack).ignoringPauseAll();
  // The shrinking takes 0.4 against the flight's 0.35, so hiding on its end doesn't cut the flight
  // short.
  atUiSpeed(tweenScale(*card_, 0.F, kShrinkSeconds))
      .ease(Ease::Linear)
      .ignoringPauseAll()
      .onComplete([this] { complet_offAlarm(); });
}

void QuestAlarmCom::complet_offAlarm() { hide(); }

}  // namespace farshore
