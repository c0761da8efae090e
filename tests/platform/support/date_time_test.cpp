/*
 * Checks that dates read back exactly as printed, follow the calendar, and come from a test clock
 * whose date and running time are separate.
 */
#include "platform/support/date_time.hpp"

#include <gtest/gtest.h>

#include "platform/support/clock.hpp"

namespace platform {
namespace {

using namespace std::chrono_literals;

TEST(DateTime, ReadsExactlyWhatItPrints) {
  for (const char* text : {"2028-02-29T23:59:59", "0001-01-01T00:00:00", "1969-12-31T23:59:59.25",
                           "9999-12-31T09:00:00.000001"}) {
    EXPECT_EQ(DateTime::parse(text).toString(), text);
  }
  // The text with a one-digit month has 19 characters like a valid one, so checking the length
  // would not be enough.
  for (const char* text : {"", "2027-01-31", "2027-02-29T09:00:00", "2027-01-31 09:00:00",
                           "2027-01-31T24:00:00", "2027-01-31T09:00:00Z", "2027-01-31T09:00:00.",
                           "2027-1-31T09:00:000", "2027-01-31T09:00:00.1234567"}) {
    EXPECT_THROW(DateTime::parse(text), std::invalid_argument) << text;
  }
}

TEST(DateTime, FollowsTheCalendar) {
  const DateTime late(2027, 12, 31, 23, 59);
  EXPECT_EQ((late + std::chrono::days(1)).startOfDay(), DateTime(2028, 1, 1));
  EXPECT_EQ(DateTime(2028, 1, 1) - late, 1min);
  EXPECT_EQ(late.secondsSince(late + 1.5s), -1.5);
  // February 2028 has no day 31, so the day drops to the 29th.
  EXPECT_EQ(late.plusMonths(2), DateTime(2028, 2, 29, 23, 59));
}

TEST(DrivenClock, SettingTheDateLeavesMonotonicTimeAlone) {
  DrivenClock clock(DateTime(2027, 1, 31));
  // Adds up to one exact minute. Rounding each frame to whole microseconds would drift: 3600 *
  // 16667 makes 60.0012 seconds.
  for (int frame = 0; frame < 3600; ++frame) clock.advance(1.0 / 60);
  EXPECT_EQ(clock.localNow(), DateTime(2027, 1, 31, 0, 1));
  clock.setLocalNow(DateTime(2020, 5, 5));
  clock.advance(1);
  EXPECT_EQ(clock.localNow(), DateTime(2020, 5, 5, 0, 0, 1));
  EXPECT_NEAR(clock.monotonicSeconds(), 61, 1e-6);
}

}  // namespace
}  // namespace platform
