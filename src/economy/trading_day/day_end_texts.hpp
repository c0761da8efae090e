#pragma once

#include <string>

#include "core/shortcuts.hpp"

namespace farshore {

// The texts of the day-end page, by their number in ui3_EndDay.
enum class DayEndText {
  Heading = 0,
  Saving = 1,
  Saved = 2,
  Takings = 3,
  SinceYesterday = 4,
  NextDay = 5,
  SaveInfo = 6,
  HelpWanted = 7,
  SellSoon = 8,
  NothingSpoils = 9,
  Expired = 10,
  StartAutomatically = 11,
  Countdown = 12,
  News = 13,
  StoreLacksClerks = 14,
  SaveFailed = 100,
  FullyStaffed = 102,
};

inline std::string uiText(DayEndText text) {
  return uiText(tUiCategory::ui3_EndDay, static_cast<int>(text));
}

}  // namespace farshore
