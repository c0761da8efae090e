#pragma once

#include "core/prelude.hpp"

namespace farshore {

// The built-in tuning of guests, the trading day and storage, and the flag that pauses them all.
// Times are seconds of frame time.
class Singletone {
 public:
  static Singletone& Instance() {
    static Singletone instance;
    return instance;
  }

  // Guests.
  static constexpr Vec2 v3_line_GuestDistance{0.27F, -0.09F};
  static constexpr int i_line_GuestCountMax = 4;
  static constexpr float f_timer_makeGuest = 2;
  static constexpr float f_timer_objectInOutTiming = 0.2F;
  static constexpr float f_peopleWalkSpeed = 1.6F;  // For each unit of distance.
  static constexpr float f_timer_guestWating_When_NoClerkNoItem = 2;
  static constexpr float f_Timer_CollTrade = 0.6F;
  static constexpr float f_timer_reaction_afterGuestBuying = 2;

  // Lost articles. The bounds divide the length of a day, so the larger gives the shorter wait.
  static constexpr float f_lostArticleSpeed = 0.3F;  // For each unit of distance.
  static constexpr float lostArticleMake_Minimum = 2;
  static constexpr float lostArticleMake_Maximum = 1;

  // The trading day and its prices.
  static constexpr float timer_day_Standard = 48;
  static constexpr float timer_priceFluctuations_initializeTime = 0;
  static constexpr float timer_priceFluctuations_Standard = 12;
  static constexpr int timer_DayEndPage_AutoStart = 4;
  static constexpr int i_costSaveDayCount = 7;
  static constexpr int ExpirationExtendedDate = 7;  // Days.

  // The data hub raises it at the start of each run.
  bool isNotPause = true;

 private:
  Singletone() = default;
};

}  // namespace farshore
