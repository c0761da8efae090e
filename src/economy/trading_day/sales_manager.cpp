// The day's clock, the pause and the thief's page.
#include "economy/trading_day/sales_manager.hpp"

#include "core/data/tuning.hpp"
#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "core/hud/hud_bars.hpp"
#include "core/hud/hud_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/text/unit_letters.hpp"
#include "economy/data/item_data.hpp"
#include "economy/data/storage_data.hpp"
#include "economy/stands/display_stands.hpp"
#include "economy/trading_day/day_end_page.hpp"
#include "economy/trading_day/sales_view.hpp"
#include "kingdom/balloons/goods_balloon.hpp"
#include "kingdom/data/kingdom_data.hpp"
#include "kingdom/thief/thief_wanted_page.hpp"
#include "kingdom/view/kingdom_manager.hpp"
#include "office/data/office_data_component.hpp"
#include "office/tutorials/tutorial_data_component.hpp"
#include "office/tutorials/tutorial_manager.hpp"
#include "platform/render/camera.hpp"

namespace farshore {
namespace {

// In seconds: the bar is redrawn about four times a second instead of on every frame.
constexpr float kDayBarPeriod = 0.25F;

}  // namespace

// Does nothing until onStarted() has set isInitialize. After that, each showing tries to resume
// the day, which set_notPause() refuses between days or while the wanted page is open.
void UI_SalesCategoryManager::onShown() {
  if (!isInitialize) return;
  set_notPause();
  if (!hub().tutorialData->tutorialEndcheck)
    TutorialManager::Instance().chekc_Tutorial(tUiCategory::ui3_SalesCategory);
}

void UI_SalesCategoryManager::onUpdate(float frameTime) {
  if (Singletone::Instance().isNotPause) update_farshoreDay_timerCheck(frameTime);
}

// The clock runs on frame time: the world speed-up makes a day busier, not shorter.
void UI_SalesCategoryManager::update_farshoreDay_timerCheck(float frameTime) {
  // Between two days all three timers stand still and keep their values.
  if (!newDayStart) return;
  timer_day += frameTime;
  timer_priceFluctuations += frameTime;
  dayBarUpdateTimer += frameTime;

  // The thief comes once a day, after a quarter of it: in a day of 100 seconds, just after second
  // 25. isThief blocks a second one until endDay() clears it.
  if (timer_day > timer_thiefActive && !isThief) {
    isThief = true;
    KingdomManager::Instance().active_Thief();
  }
  // endDay() sets timer_day back to zero, so if the bar is due in this same frame it is drawn
  // empty, not overfull.
  if (timer_day > timer_day_Standard) endDay();
  // endDay() leaves this timer alone, so a price period can begin on one day and finish on the
  // next.
  if (timer_priceFluctuations > timer_priceFluctuations_Standard) {
    timer_priceFluctuations = 0;
    hub().itemData->update_itemCostFluctuations(emptyStoryEvent);
  }
  if (dayBarUpdateTimer >= kDayBarPeriod) {
    dayBarUpdateTimer = 0;
    UI_FixedManager::Instance().com_UiElement_Fixed->update_DayBar(timer_day / timer_day_Standard);
  }
}

// The order matters. Clearing newDayStart first makes set_notPause() refuse until the next day
// starts. The date and the expiry counts move on before the page is filled, so its list shows the
// new state. Saving comes last, so that it includes those changes and the income that set_Endday()
// rolls over.
void UI_SalesCategoryManager::endDay() {
  isThief = false;
  newDayStart = false;
  timer_day = 0;
  hub().startingVariableIndexData->add_MorvastelDate();
  hub().storageData->update_ExpirationDate();
  hub().kingdomData->Update_DisplayItem_ExpirationDate();
  hub().officeData->check_BestRecords();
  set_Pause();
  Com_EndDay->show();
  Com_EndDay->set_Endday(StoryEventResult);
  save_UserProperty();
}

void UI_SalesCategoryManager::save_UserProperty() {
  if (saveProgress()) {
    Com_EndDay->set_DayEndSaveDone();
  } else {
    Com_EndDay->showSaveFailed();
  }
}

// newDayStart has to be true before set_notPause(), which would refuse otherwise. If the wanted
// page is open, the new day still waits until that page closes.
void UI_SalesCategoryManager::set_SalesNewDayStart() {
  newDayStart = true;
  set_notPause();
  Com_EndDay->hide();
}

// The flag is written first because swith_PauseBtnImage() reads it to choose the picture. The
// speed-up's countdown stops and starts with the day, so a pause costs the player none of it.
void UI_SalesCategoryManager::setRunning(bool running) {
  Singletone::Instance().isNotPause = running;
  KingdomManager::Instance().switch_Pause();
  if (running) {
    Component_UiElement_Sales->set_PlayWorldSpeedTimer();
  } else {
    Component_UiElement_Sales->set_PauseWorldSpeedTimer();
  }
  Component_UiElement_Sales->swith_PauseBtnImage();
}

void UI_SalesCategoryManager::set_Pause() { setRunning(false); }

void UI_SalesCategoryManager::set_notPause() {
  if (newDayStart && !isThiefArrestPageActive) setRunning(true);
}

// Resuming calls setRunning() directly and so passes the two refusals of set_notPause(). The calls
// after it then settle what held the day: an open day-end page starts the next day, and an open
// wanted page pays out and closes.
void UI_SalesCategoryManager::switch_Pause() {
  auto& hud = UI_FixedManager::Instance();
  if (Singletone::Instance().isNotPause) {
    set_Pause();
    hud.switch_PausePannel();
  } else {
    setRunning(true);
    Component_DisplayStand->show();
    if (Com_EndDay->isShown()) set_SalesNewDayStart();
    set_RecieveThiefReward();
  }
  hud.btnClick_OffAllMiniCategory();
  hud.off_KingdomInfo();
}

void UI_SalesCategoryManager::onStorage_inSales() {
  set_Pause();
  set_t_NowShoppingKingdomTribe_Commun();
}

void UI_SalesCategoryManager::offStorage_inSales() {
  set_notPause();
  set_t_NowShoppingKingdomTribe_Commun();
}

// The flag goes up before the pause, so that nothing calling set_notPause() can restart the day
// behind the open page. A second call closes the page without paying.
void UI_SalesCategoryManager::swtich_thiefWantedPage() {
  if (Com_TehifWantedPage->isShown()) return closeWantedPage();
  isThiefArrestPageActive = true;
  set_Pause();
  Com_TehifWantedPage->show();
}

// The open page stands for the unpaid bounty. Closing it straight after the payment makes a
// repeated call do nothing.
void UI_SalesCategoryManager::set_RecieveThiefReward() {
  if (!Com_TehifWantedPage->isShown()) return;
  hub().startingVariableIndexData->add_ThiefReward_GoldCoin();
  closeWantedPage();
}

// The flag must fall before set_notPause(), or the day would stay paused. Between two days it
// stays paused anyway, because newDayStart is false.
void UI_SalesCategoryManager::closeWantedPage() {
  isThiefArrestPageActive = false;
  set_notPause();
  Com_TehifWantedPage->hide();
}

// Only shows the amount; set_RecieveThiefReward() pays it. A call while the balloon is still up is
// ignored. The thief's place is in world coordinates and is converted for the balloon, which
// belongs to the screen.
void UI_SalesCategoryManager::active_Reaction_ArrestThief(Vec2 v2_thiefP) {
  if (prefab_ArrestThiefReaction->isShown()) return;
  const BigInt bounty = hub().startingVariableIndexData->thiefReward();
  prefab_ArrestThiefReaction->show();
  prefab_ArrestThiefReaction->setGoodsBalloon(
      camera().worldToScreen(v2_thiefP), tGoods::coin,
      utilClass_GoodsUnitCalculator::calculator_bigintToString_forAbelowDotTwo(bounty), 0);
}

void UI_SalesCategoryManager::set_activeWorldSpeedup() {
  Component_UiElement_Sales->set_ActiveWorldSpeedTimer();
}

void UI_SalesCategoryManager::check_WorldSpeedUp_noAds() {
  Component_UiElement_Sales->check_WorldSpeedUp_noAds();
}

}  // namespace farshore
