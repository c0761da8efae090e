/*
 * Shows the gathered idle time against its cap, with a gauge, and what six goods yield per unit of
 * time. Each showing reads the cap again, restarts a clock that ticks once a second, and rewrites
 * the yields. The clock ends by itself when the cap is reached, so it takes another
 * update_MiningTimer to set it going again.
 */
#include "office/idle_rewards/idle_timer_panel.hpp"

#include "core/hub/data_manager.hpp"
#include "core/hud/hud_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/text/string_ex.hpp"
#include "office/data/office_data_component.hpp"

namespace farshore {
namespace {

// The hours count on past a day, as the cap does.
std::int64_t wholeHours(double seconds) { return static_cast<std::int64_t>(seconds) / 3600; }

// Fractions of a second are dropped. 93784 seconds read 26:03:04: 26 whole hours, then 1563
// minutes modulo 60, then the seconds left over.
std::string clockText(double seconds) {
  const auto whole = static_cast<std::int64_t>(seconds);
  return StringEx::Format("{0:00}:{1:00}:{2:00}", wholeHours(seconds), whole / 60 % 60, whole % 60);
}

}  // namespace

void autoRewardComponent::onCreated() {
  Text_Title_autoReward->setText(uiText(tUiCategory::ui4_OfficeReport, 10));
}

void autoRewardComponent::onShown() {
  update_MiningTimer();
  update_MiningInfo();
}

void autoRewardComponent::update_MiningTimer() {
  // Read before the clock starts, since runClock measures the idle time against this field.
  rewardTime_Max = hub().officeData->get_rewardLimitime(tGoods::accumulateTime);
  text_AutoRewardTimer_MaxIndex->setText(
      StringEx::Format(" / {0:00}:00:00", wholeHours(rewardTime_Max)));
  // The previous run is ended before its routine is replaced, so one clock at a time writes to the
  // label and the gauge.
  clock_.stop();
  clock_ = runClock();
  clock_.start(*this);
}

Routine autoRewardComponent::runClock() {
  while (true) {
    const double miningAccumulateTime = hub().officeData->idleSeconds();
    const bool full = miningAccumulateTime >= rewardTime_Max;
    text_AutoRewardTimer_AccumulateIndex->setText(clockText(miningAccumulateTime));
    // 7200 seconds of a 28800 cap fill a quarter. Idle time past the cap still gives 1, and a cap
    // of 0 counts as full, so it is not divided by.
    gauge_->setFillAmount(full ? 1 : static_cast<float>(miningAccumulateTime / rewardTime_Max));
    // Checked after the label and gauge are written, so the final reading stays on screen.
    if (full) co_return;
    co_await waitSeconds(1);
  }
}

// Hands out the address of each label field, not its value, because build() calls this while the
// fields are still null and binds the labels through these addresses. update_MiningInfo follows
// the same pairs later to write the texts.
std::array<autoRewardComponent::Yield, 6> autoRewardComponent::yields() {
  return {{{tGoods::dia, &text_DiaMining_PerHour_Index},
           {tGoods::exp, &text_ExpMining_PerHour_Index},
           {tGoods::epicCommonConnectionCard, &text_commonCard_PerHour_Index},
           {tGoods::epicHumanConnectionCard, &text_HumanCard_PerHour_Index},
           {tGoods::epicElfConnectionCard, &text_ElfCard_PerHour_Index},
           {tGoods::epicOrcConnectionCard, &text_OrcCard_PerHour_Index}}};
}

void autoRewardComponent::update_MiningInfo() {
  const OfficeDataComponent& office = *hub().officeData;
  for (const auto& [goods, label] : yields()) {
    const float yield = office.return_Research_BuffCalcul_tGoods(goods);
    // A yield of 12.5 with the unit sigan reads "12.5 /h".
    const tCalculTime unit = office.dic_AutoRewardData.at(goods).t_CalculTime;
    (*label)->setText(StringEx::Format("{0} /{1}", yield, retrun_h_m_s(unit)));
  }
}

std::string autoRewardComponent::retrun_h_m_s(tCalculTime t_calculTime) {
  switch (t_calculTime) {
    case tCalculTime::cho: return_String = "s"; break;
    case tCalculTime::bun: return_String = "m"; break;
    case tCalculTime::sigan: return_String = "h"; break;
    case tCalculTime::none: break;
  }
  return return_String;
}

// Needs no state of the panel, so build() can pass it as a plain function.
void autoRewardComponent::btnClick_OpenRewardSlot() {
  UI_FixedManager::Instance().btnClick_OnOff_AutoRewardMiniCategory();
  playEffect(tSoundEffect::btnBack);
}

}  // namespace farshore
