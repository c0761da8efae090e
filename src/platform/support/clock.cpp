/*
 * Reads elapsed time from the steady clock, which setting the date leaves alone, and local time
 * from the system clock.
 */
#include "platform/support/clock.hpp"

#include <ctime>

namespace platform {

double SystemClock::monotonicSeconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

DateTime SystemClock::localNow() const {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // The epoch count is in UTC, so the zone's offset is added: two hours ahead, tm_gmtoff is 7200.
  return DateTime() + now.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace platform
