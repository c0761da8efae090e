/*
 * Turns calendar fields and ISO text into one count of microseconds, and that count back into
 * fields and text. The constructor and tryParse both pass their fields through isRealMoment before
 * they do any date arithmetic. On the way back, midnight() splits off the day, and the getters,
 * toString and plusMonths work from that day and the time left over.
 */
#include "platform/support/date_time.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>

namespace platform {
namespace {

namespace chrono = std::chrono;

// Serves both as the pattern in hasIsoShape, where 0 stands for any digit, and as the padding in
// tryParse.
constexpr std::string_view kLongestForm = "0000-00-00T00:00:00.000000";
// This is 19, so text may have 19 to 26 characters.
constexpr std::size_t kWholeSecondsLength = kLongestForm.find('.');

bool within(int value, int first, int last) { return value >= first && value <= last; }

chrono::year_month_day dateOf(int year, int month, int day) {
  return chrono::year(year) / month / day;
}

bool isRealMoment(int year, int month, int day, int hour, int minute, int second) {
  // The ranges come first because chrono's month and day hold small unsigned values, in which a
  // number out of range could turn into a valid one. Then ok() refuses days that the month lacks,
  // such as 30 February.
  return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) &&
         dateOf(year, month, day).ok() && within(hour, 0, 23) && within(minute, 0, 59) &&
         within(second, 0, 59);
}

bool hasIsoShape(std::string_view text) {
  // The comparison below runs for the length of the text, so longer text would read past the end
  // of the pattern.
  if (text.size() < kWholeSecondsLength || text.size() > kLongestForm.size()) return false;
  return !text.ends_with('.') &&
         std::equal(text.begin(), text.end(), kLongestForm.begin(), [](char found, char wanted) {
           return wanted == '0' ? within(found, '0', '9') : found == wanted;
         });
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  if (!isRealMoment(year, month, day, hour, minute, second)) {
    throw std::invalid_argument(fmt::format("{}-{}-{} {}:{}:{} is not a date and time", year, month,
                                            day, hour, minute, second));
  }
  time_ = chrono::local_days(dateOf(year, month, day)) + chrono::hours(hour) +
          chrono::minutes(minute) + chrono::seconds(second);
}

std::optional<DateTime> DateTime::tryParse(std::string_view text) {
  if (!hasIsoShape(text)) return std::nullopt;
  // Text ending in ".5" gains the pattern's last five zeros, so its fraction reads as 500000
  // microseconds. Text without decimals gains ".000000".
  const std::string padded = std::string(text).append(kLongestForm.substr(text.size()));
  const auto field = [&](std::size_t at, std::size_t digits) {
    return std::stoi(padded.substr(at, digits));
  };
  const int year = field(0, 4), month = field(5, 2), day = field(8, 2);
  const int hour = field(11, 2), minute = field(14, 2), second = field(17, 2);
  if (!isRealMoment(year, month, day, hour, minute, second)) return std::nullopt;
  return DateTime(year, month, day, hour, minute, second) + Duration(field(20, 6));
}

DateTime DateTime::parse(std::string_view text) {
  if (const auto time = tryParse(text)) return *time;
  throw std::invalid_argument(
      fmt::format("\"{}\" is not a date and time like 2027-01-31T09:00:00", text));
}

std::string DateTime::toString() const {
  std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year(), month(), day(),
                                 hour(), minute(), second());
  const Duration fraction = timeOfDay() % chrono::seconds(1);
  if (fraction == Duration::zero()) return text;
  text += fmt::format(".{:06}", fraction.count());
  // Turns ".500000" into ".5". The fraction is not zero here, so the erasing stops at a digit
  // after the point.
  return text.erase(text.find_last_not_of('0') + 1);
}

int DateTime::year() const { return static_cast<int>(date().year()); }
int DateTime::month() const { return static_cast<int>(static_cast<unsigned>(date().month())); }
int DateTime::day() const { return static_cast<int>(static_cast<unsigned>(date().day())); }
int DateTime::hour() const { return static_cast<int>(timeOfDay() / chrono::hours(1)); }
// At 13:45 this is 825 whole minutes, and 825 % 60 is 45.
int DateTime::minute() const { return static_cast<int>(timeOfDay() / chrono::minutes(1) % 60); }
int DateTime::second() const { return static_cast<int>(timeOfDay() / chrono::seconds(1) % 60); }
chrono::weekday DateTime::weekday() const { return chrono::weekday(midnight()); }

DateTime DateTime::startOfDay() const { return DateTime(midnight()); }

DateTime DateTime::plusMonths(int months) const {
  chrono::year_month_day moved = date() + chrono::months(months);
  // 31 January plus one month names 31 February, which is not ok, so it becomes the 28th or 29th.
  if (!moved.ok()) moved = moved.year() / moved.month() / chrono::last;
  return DateTime(chrono::local_days(moved) + timeOfDay());
}

// Rounds towards the past, not towards zero, so that a moment before 1970 also gets the midnight
// that began its day and timeOfDay() is not negative.
chrono::local_days DateTime::midnight() const { return chrono::floor<chrono::days>(time_); }

std::ostream& operator<<(std::ostream& out, DateTime time) { return out << time.toString(); }

}  // namespace platform
