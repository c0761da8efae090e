#pragma once

#include <cstdint>
#include <string>

#include "core/text/string_ex.hpp"

namespace farshore {

inline constexpr std::uint64_t kDaysInRealmMonth = 30;
inline constexpr std::uint64_t kDaysInRealmYear = 360;

// A day counter as year.month.day. Years and months count from 0, days from 1.
inline std::string realmDateText(std::uint64_t day) {
  return StringEx::Format("{0}.{1}.{2}", day / kDaysInRealmYear,
                          day % kDaysInRealmYear / kDaysInRealmMonth, day % kDaysInRealmMonth + 1);
}

}  // namespace farshore
