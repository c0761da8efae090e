#pragma once

#include <chrono>
#include <cstdint>

#include "core/prelude.hpp"
#include "platform/support/date_time.hpp"
#include "tables/runtime_records.hpp"

namespace farshore {

// Seconds, with their fraction.
using TimeSpan = std::chrono::duration<double>;

// The game's notion of now, which changing the device's clock during a run does not move, and the
// speed at which the world runs.
class timeDataComponent : public Component {
 public:
  static constexpr DateTime UTC_SPAN_TIME{};

  DateTime Access_ServerTime{1, 1, 1};  // The login time.
  OrderedMap<tTimerCategory, timerListData> dic_TimerList;
  float timerWorldSpeed = 0;
  float dotweenUiSpeed = 1;

  void Initialized_LoginTime();
  // Now.
  DateTime get_NewInitializeTime_noRestTime();
  DateTime get_EndGameTime() { return get_NewInitializeTime_noRestTime(); }
  TimeSpan get_Accumulate_TimeSpan(DateTime InitailizeDateTime);
  TimeSpan get_OneDayRemainingTme(DateTime onedayLimit);
  // The time since then in the unit; for `none`, the last answer again.
  double get_TimeSpan_Total(tCalculTime t_CalculTime, DateTime InitializeDateTime);
  DateTime get_NewInitializeTime_withRestTime(tCalculTime t_CalculTime,
                                              DateTime InitializeDateTime);
  static int returnSec(tCalculTime t_CalculTime, int iTime);
  static TimeSpan doubleSec_toDateTime(double AccumulateSec) { return TimeSpan(AccumulateSec); }

  // Limits go by the login time: one that passes during a run is over at the next launch.
  DateTime get_NewLimitDayEndTime(int endDay);
  bool check_isLimitDayOver(DateTime checkDateTime);

  static void Initialized_LoginTime_uLong(std::uint64_t loginTime);
  static DateTime UTCToDataTime(int timestamp);
  static DateTime UTCToLocalDataTime(int timestamp);
  static int UTCDateToUnixTime(DateTime date);

  void initialize_TimerList();

  // The `Ingame` pair also tells the people in the streets. For an owner of no-ads, the speed-up
  // cannot be switched off.
  void Active_WorldTimerSpeedUp_Ingame();
  void InActive_WorldTimerSpeedUp_Ingame();
  void Active_WorldTimerSpeedUp_Initialize();
  void InActive_WorldTimerSpeedUp_Initialize();

 private:
  void onStarted() override { initialize_TimerList(); }
  void setWorldSpeed(float speed);

  bool isInitialize = false;
  // On the monotonic clock. A new player may stay on the first-run pages for any length of time.
  double secondsAtLogin_ = 0;
  double calculTime = 0;
};

}  // namespace farshore
