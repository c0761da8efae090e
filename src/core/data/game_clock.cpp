/*
 * Tells the time from one reading of the device's clock and sets the speed of the world. The first
 * call that needs the time stores the login time with a monotonic reading, and later times are the
 * login time plus the monotonic seconds since. Day limits are compared with the login time itself.
 * Speed changes all pass through `setWorldSpeed`, which keeps the world and the interface in
 * proportion.
 */
#include "core/data/game_clock.hpp"

#include <ctime>

#include "core/shortcuts.hpp"
#include "kingdom/view/kingdom_manager.hpp"
#include "platform/host.hpp"
#include "platform/support/clock.hpp"
#include "tables/core_and_simulation/settings_tables.hpp"

namespace farshore {
namespace {

constexpr float kNormalSpeed = 1;
constexpr float kSpeedUp = 2;

}  // namespace

// Both clocks are read once and together. Reading either again would shift each time worked out
// afterwards.
void timeDataComponent::Initialized_LoginTime() {
  if (isInitialize) return;
  isInitialize = true;
  Access_ServerTime = host().clock.localNow();
  secondsAtLogin_ = host().clock.monotonicSeconds();
}

DateTime timeDataComponent::get_NewInitializeTime_noRestTime() {
  Initialized_LoginTime();
  // With a login at 10:00 and a monotonic reading that went from 50 to 350, this gives 10:05.
  return Access_ServerTime + TimeSpan(host().clock.monotonicSeconds() - secondsAtLogin_);
}

TimeSpan timeDataComponent::get_Accumulate_TimeSpan(DateTime InitailizeDateTime) {
  return get_NewInitializeTime_noRestTime() - InitailizeDateTime;
}

TimeSpan timeDataComponent::get_OneDayRemainingTme(DateTime onedayLimit) {
  return onedayLimit - get_NewInitializeTime_noRestTime();
}

double timeDataComponent::get_TimeSpan_Total(tCalculTime t_CalculTime,
                                             DateTime InitializeDateTime) {
  const TimeSpan elapsed = get_Accumulate_TimeSpan(InitializeDateTime);
  // 90 seconds come out as 1.5 in `bun` and 0.025 in `sigan`; the fraction is kept.
  if (t_CalculTime != tCalculTime::none) calculTime = elapsed.count() / returnSec(t_CalculTime, 1);
  return calculTime;
}

DateTime timeDataComponent::get_NewInitializeTime_withRestTime(tCalculTime t_CalculTime,
                                                               DateTime InitializeDateTime) {
  const double units = get_TimeSpan_Total(t_CalculTime, InitializeDateTime);
  return InitializeDateTime + TimeSpan(units * returnSec(t_CalculTime, 1));
}

// Turns an amount into seconds: 2 `sigan` give 7200, and units not listed pass through unchanged.
int timeDataComponent::returnSec(tCalculTime t_CalculTime, int iTime) {
  switch (t_CalculTime) {
    case tCalculTime::bun: return iTime * 60;
    case tCalculTime::sigan: return iTime * 3600;
    default: return iTime;
  }
}

// Counts from the midnight that began the login day: for a login on the 3rd at 15:00, an `endDay`
// of 1 gives the 4th at 00:00.
DateTime timeDataComponent::get_NewLimitDayEndTime(int endDay) {
  Initialized_LoginTime();
  return Access_ServerTime.startOfDay() + std::chrono::days(endDay);
}

bool timeDataComponent::check_isLimitDayOver(DateTime checkDateTime) {
  Initialized_LoginTime();
  // A limit equal to the login time is already over.
  return checkDateTime <= Access_ServerTime;
}

void timeDataComponent::Initialized_LoginTime_uLong(std::uint64_t loginTime) {
  const DateTime moment = UTC_SPAN_TIME + std::chrono::milliseconds(loginTime);
  logInfo("############ LoginTime : " + moment.toString());
}

DateTime timeDataComponent::UTCToDataTime(int timestamp) {
  return UTC_SPAN_TIME + std::chrono::seconds(timestamp);
}

DateTime timeDataComponent::UTCToLocalDataTime(int timestamp) {
  const std::time_t moment = timestamp;
  std::tm local{};
  localtime_r(&moment, &local);
  // The offset is the one in force at that moment, daylight saving included. Nine hours ahead of
  // UTC adds 32400 seconds.
  return UTCToDataTime(timestamp) + std::chrono::seconds(local.tm_gmtoff);
}

int timeDataComponent::UTCDateToUnixTime(DateTime date) {
  return static_cast<int>(
      std::chrono::duration_cast<std::chrono::seconds>(date - UTC_SPAN_TIME).count());
}

void timeDataComponent::initialize_TimerList() {
  D_timerList::readRows([&](const D_timerList& row) {
    timerListData& timer = dic_TimerList.add(row.f_tTimerCategory(), {});
    timer.TTIMERCATEGORY(row.f_tTimerCategory());
    timer.TCALCULTIME(row.f_tCalculTime());
    timer.Itime(row.f_iTime());
  });
  InActive_WorldTimerSpeedUp_Initialize();
}

// Every tween follows the world, so those of the interface slow themselves by as much.
void timeDataComponent::setWorldSpeed(float speed) {
  timerWorldSpeed = speed;
  tweens().timeScale = speed;
  // At speed 2 this is 0.5, and 2 * 0.5 leaves the interface at its usual pace. `speed` must not
  // be zero.
  dotweenUiSpeed = 1 / speed;
}

void timeDataComponent::Active_WorldTimerSpeedUp_Initialize() { setWorldSpeed(kSpeedUp); }

void timeDataComponent::InActive_WorldTimerSpeedUp_Initialize() {
  if (!ownsNoAds()) setWorldSpeed(kNormalSpeed);
}

void timeDataComponent::Active_WorldTimerSpeedUp_Ingame() {
  setWorldSpeed(kSpeedUp);
  // Comes after the speed is set, so that the people are checked against the new value.
  KingdomManager::Instance().check_PeopleSpeed();
}

void timeDataComponent::InActive_WorldTimerSpeedUp_Ingame() {
  if (ownsNoAds()) return;
  setWorldSpeed(kNormalSpeed);
  KingdomManager::Instance().check_PeopleSpeed();
}

}  // namespace farshore
