/*
 * Runs the sales screen's pause picture, stand-choice panel and world speed-up, and passes their
 * state on to the shared day controls. The speed-up is either permanent, through the no-ads
 * purchase, or earned and counted down by a routine. The manager starts and stops that routine
 * with the day, and the seconds left live in a member, so they outlast each pause.
 */
#include "economy/trading_day/sales_view.hpp"

#include "core/alerts/alert_numbers.hpp"
#include "core/data/game_clock.hpp"
#include "core/data/tuning.hpp"
#include "core/hub/data_manager.hpp"
#include "core/hud/hud_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/theme/metrics.hpp"
#include "economy/trading_day/day_controls.hpp"
#include "economy/trading_day/sales_manager.hpp"
#include "shop/ads/ads_manager.hpp"

namespace farshore {
namespace {

constexpr int kExitCaption = 0;

UI_SalesCategoryManager& sales() { return UI_SalesCategoryManager::Instance(); }
DayControls& controls() { return DayControls::Instance(); }

// The full length of one speed-up, used to fill the counter at the start and again when it runs
// out.
int speedUpSeconds() {
  const timerListData& timer = hub().timeData->dic_TimerList.at(tTimerCategory::WorldSpeedTimer);
  return timeDataComponent::returnSec(timer.TCALCULTIME(), timer.Itime());
}

}  // namespace

UiElement_Sales& salesView() { return *sales().Component_UiElement_Sales; }

void UiElement_Sales::onCreated() {
  set_CanvasSize();
  set_Initialize();
}

// Checking on each showing also catches a purchase made while the screen was hidden.
void UiElement_Sales::onShown() {
  controls().setEnabled(true);
  check_WorldSpeedUp_noAds();
}

void UiElement_Sales::onHidden() {
  set_PauseWorldSpeedTimer();
  controls().setEnabled(false);
}

void UiElement_Sales::set_CanvasSize() {
  // Caps the height at twice the design width: a width of 700 would allow 1400.
  node().editLayout().maxSize.y = 2 * metrics::kDesignSize.x;
}

void UiElement_Sales::set_Initialize() {
  Text_Exit_ChoseDisplay->setText(uiText(tUiCategory::ui3_SalesCategory, kExitCaption));
  Panel_btn_Exit_ChoseDisplay->hide();
}

void UiElement_Sales::btnClick_PauseBtn() {
  playEffect(tSoundEffect::btnUiSelect);
  sales().switch_Pause();
}

void UiElement_Sales::swith_PauseBtnImage() {
  controls().showRunning(Singletone::Instance().isNotPause);
}

void UiElement_Sales::Switch_Panel_btn_Exit_ChoseDisplay() {
  // Flips the panel; the test below then reads the new state, not the old one.
  Panel_btn_Exit_ChoseDisplay->setShown(!isChoosingStand());
  if (isChoosingStand()) {
    sales().inActive_KindomInfoBtn();
  } else {
    sales().active_KindomInfoBtn();
  }
}

void UiElement_Sales::btnClick_Panel_btn_Exit_ChoseDisplay() {
  sales().Clear_DisplayStand_WaitingDisplay();
  playEffect(tSoundEffect::btnBack);
}

void UiElement_Sales::btnClick_WorldSpeedTimerActive() {
  // An ad is offered only while the day runs, no earned speed-up is on and the purchase is not
  // owned. The click sounds in every case.
  if (Singletone::Instance().isNotPause && !isTimerActive && !ownsNoAds()) {
    AdsManager::Instance().Show_autoRewardAds(adRewardCategory::WorldTimeSpeedUp);
  }
  playEffect(tSoundEffect::btnUiSelect);
}

// Once isWorldSpeedRun is set, further calls do nothing, so this can be called freely.
void UiElement_Sales::check_WorldSpeedUp_noAds() {
  if (!isWorldSpeedRun && ownsNoAds()) initialize_WorldSeddpTimer();
}

// Begins from a clean state, so a purchase made during an earned speed-up ends its countdown and
// leaves the permanent one in place.
void UiElement_Sales::initialize_WorldSeddpTimer() {
  countdown_.stop();
  isTimerActive = false;
  isWorldSpeedRun = ownsNoAds();
  if (isWorldSpeedRun) {
    hub().timeData->Active_WorldTimerSpeedUp_Ingame();
    WorldSpeedTiemrSec = 0;
  } else {
    // Only stored here; set_PlayWorldSpeedTimer() starts it, once a speed-up has been earned.
    countdown_ = countDown();
    WorldSpeedTiemrSec = speedUpSeconds();
  }
  controls().showSpeedUp(isWorldSpeedRun);
  controls().showTimeLeft(WorldSpeedTiemrSec);
}

// isTimerActive must be set before the last line, which would start nothing without it. If the day
// is paused, the countdown waits for setRunning(). The counter needs no filling here, as it was
// filled at the start or when the last speed-up ran out.
void UiElement_Sales::set_ActiveWorldSpeedTimer() {
  isTimerActive = true;
  hub().timeData->Active_WorldTimerSpeedUp_Ingame();
  controls().showSpeedUp(true);
  if (Singletone::Instance().isNotPause) set_PlayWorldSpeedTimer();
}

// Ends the speed-up itself, whereas set_PauseWorldSpeedTimer() halts only the count and leaves
// isTimerActive set for a later resume.
void UiElement_Sales::set_StopWorldSpeedTimer() {
  isTimerActive = false;
  hub().timeData->InActive_WorldTimerSpeedUp_Ingame();
  countdown_.stop();
}

void UiElement_Sales::set_PauseWorldSpeedTimer() { countdown_.stop(); }

void UiElement_Sales::set_PlayWorldSpeedTimer() {
  if (isTimerActive) countdown_.start(*this);
}

// Counts down before it shows: from 3 it shows 2, 1 and 0 for a second each, and the next step
// below zero ends the speed-up.
Routine UiElement_Sales::countDown() {
  for (;;) {
    if (--WorldSpeedTiemrSec < 0) {
      // Refilled at once, so the label returns to the full length and the next speed-up starts
      // with all its seconds.
      WorldSpeedTiemrSec = speedUpSeconds();
      set_StopWorldSpeedTimer();
      controls().showSpeedUp(false);
      UI_FixedManager::Instance().active_Alert(alert::kSpeedUpOver, false, 0, false, {},
                                               /*isBlack=*/false);
    }
    controls().showTimeLeft(WorldSpeedTiemrSec);
    co_await waitSeconds(1);
  }
}

}  // namespace farshore
