// The idle timer, and the banks that it fills.

#include <algorithm>
#include <cmath>

#include "core/alerts/alert_numbers.hpp"
#include "core/data/game_clock.hpp"
#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/sprites/interface_sprites.hpp"
#include "core/sprites/sprite_registry.hpp"
#include "office/data/office_data_component.hpp"
#include "office/idle_rewards/idle_timer_panel.hpp"
#include "office/screen/office_manager.hpp"

namespace farshore {
namespace {

// The timer sits in the same map as the banks, but its entry only marks when all idle goods were
// last collected.
constexpr tGoods kTimer = tGoods::accumulateTime;

double secondsIn(tCalculTime unit) { return timeDataComponent::returnSec(unit, 1); }

}  // namespace

// The cap is the researched value times the length of its unit: 4 units of 3600 seconds make
// 14400. Any unit but these two gives a cap of 0, which also holds idleSeconds at 0.
double OfficeDataComponent::get_rewardLimitime(tGoods goods) const {
  const tCalculTime unit = dic_AutoRewardData.at(goods).t_CalculTime;
  if (unit != tCalculTime::bun && unit != tCalculTime::sigan) return 0;
  return return_Research_BuffCalcul_tGoods(goods) * secondsIn(unit);
}

// The last collection lies in the future when the device's clock has been set back.
double OfficeDataComponent::idleSeconds() const {
  const DateTime rewardTimeAccumulate = dic_AutoRewardData.at(kTimer).InitialiDayTime;
  const double elapsed = hub().timeData->get_Accumulate_TimeSpan(rewardTimeAccumulate).count();
  // With a cap of 14400, 20000 elapsed seconds count as 14400 and -50 as 0. The outer max also
  // covers a negative cap.
  return std::max(0.0, std::min(elapsed, get_rewardLimitime(kTimer)));
}

// Time is measured on the shared timer and not on the goods' own InitialiDayTime. Goods without a
// bank give an empty result, yet they still need a research entry, because the yield is looked up
// first.
OfficeDataComponent::class_retrun_AutoReward_tGoodsAccumulateIndex
OfficeDataComponent::retrun_AutoReward_tGoodsAccumulateIndex(tGoods goods) const {
  const float yield = return_Research_BuffCalcul_tGoods(goods);
  const class_autoRewardData* entry = dic_AutoRewardData.find(goods);
  if (!entry) return {};

  const double seconds = idleSeconds();
  const tCalculTime unit = entry->t_CalculTime;
  // Only whole units pay: 150 seconds at 60 a unit count as 2, so a yield of 2.5 gives 5. The unit
  // none skips the division and pays nothing.
  const double wholeUnits = unit == tCalculTime::none ? 0 : std::trunc(seconds / secondsIn(unit));
  return {yield * static_cast<float>(wholeUnits), seconds >= get_rewardLimitime(kTimer)};
}

void OfficeDataComponent::receive_AutoReward() { collectAutoRewards(1); }

void OfficeDataComponent::receive_AutoReward_AdShow() { collectAutoRewards(2); }

// Credits every bank from the timer, then restarts the timer. The seconds of an unfinished unit
// are dropped with it: of 150 seconds at 60 a unit, the last 30 are not carried over.
void OfficeDataComponent::collectAutoRewards(float factor) {
  const DateTime now = hub().timeData->get_NewInitializeTime_noRestTime();
  for (auto& [goods, entry] : dic_AutoRewardData) {
    if (goods == kTimer) continue;
    float& bank = entry.AccumulateAutoRewardIndex;
    bank += retrun_AutoReward_tGoodsAccumulateIndex(goods).acuumulateIndex * factor;
    entry.InitialiDayTime = now;
    if (goods == tGoods::dia) {
      // Diamonds do not stay banked: the whole bank, with anything left in it from before, goes to
      // the wallet and is set to 0.
      hub().startingVariableIndexData->add_Dia_UpdateFixedUi_Top(std::exchange(bank, 0.F));
    }
  }

  // Last, since every amount above is measured on this timer.
  class_autoRewardData& timer = dic_AutoRewardData.at(kTimer);
  timer.InitialiDayTime = now;
  timer.AccumulateAutoRewardIndex = 0;

  // Rewards can be collected while no office screen exists; then there is no timer panel to
  // refresh.
  if (auto* screen = OfficeManager::FindInstance()) screen->Com_AutoReward->update_MiningTimer();
  saveProgress();
}

float OfficeDataComponent::banked(tGoods goods) const {
  return dic_AutoRewardData.at(goods).AccumulateAutoRewardIndex;
}

bool OfficeDataComponent::abs_autoRewardAcuumulate(tGoods goods, int absCost) {
  return spend(goods, static_cast<float>(absCost), alert::kCardsShort);
}

bool OfficeDataComponent::abs_ExpAccumulate(float absCost) {
  return spend(tGoods::exp, absCost, alert::kExperienceShort);
}

// A cost equal to the bank is accepted and leaves 0. A short bank is left untouched, and the alert
// shows the picture of the goods that ran short.
bool OfficeDataComponent::spend(tGoods goods, float cost, int alertWhenShort) {
  float& bank = dic_AutoRewardData.at(goods).AccumulateAutoRewardIndex;
  if (bank < cost) {
    raiseAlert(alertWhenShort, sprites().gr_icons->dic_bigGoods.at(goods));
    return false;
  }
  bank -= cost;
  return true;
}

void OfficeDataComponent::add_Exp(int expIndex) {
  dic_AutoRewardData.at(tGoods::exp).AccumulateAutoRewardIndex += static_cast<float>(expIndex);
}

void OfficeDataComponent::add_EpicCardIndex(tInAppGoodsCategory category, int Amount) {
  // The test relies on the four cards standing next to each other in the enum; any other category
  // banks nothing.
  if (category < tInAppGoodsCategory::epicCommonConnectionCard ||
      category > tInAppGoodsCategory::epicOrcConnectionCard) {
    return;
  }
  // Both enums list the four cards in the same order; tGoods has them one place later.
  const auto card = static_cast<tGoods>(static_cast<int>(category) + 1);
  dic_AutoRewardData.at(card).AccumulateAutoRewardIndex += static_cast<float>(Amount);
}

void OfficeDataComponent::add_LostAricle(tGoods goods, float addAmount) {
  // Unlike the other additions, this one ignores goods that have no bank.
  if (auto* entry = dic_AutoRewardData.find(goods)) entry->AccumulateAutoRewardIndex += addAmount;
}

}  // namespace farshore
