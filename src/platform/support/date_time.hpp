#pragma once

#include <chrono>
#include <compare>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A date and time as the player's wall clock shows it, with no time zone: every day has 24 hours.
class DateTime {
 public:
  using Duration = std::chrono::microseconds;

  // 1970-01-01T00:00:00.
  constexpr DateTime() = default;

  // Throws std::invalid_argument unless the fields name a real moment of the years 1 to 9999.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  // Reads "2027-01-31T09:00:00", with up to six decimals, and nothing else.
  static std::optional<DateTime> tryParse(std::string_view text);
  // As tryParse, but throws std::invalid_argument.
  static DateTime parse(std::string_view text);

  // The form that parse reads; decimals are written only when there are any.
  std::string toString() const;

  int year() const;
  int month() const;
  int day() const;
  int hour() const;
  int minute() const;
  int second() const;
  std::chrono::weekday weekday() const;

  DateTime startOfDay() const;
  Duration timeOfDay() const { return *this - startOfDay(); }

  // Moves by calendar months; a day that the new month lacks becomes its last.
  DateTime plusMonths(int months) const;

  // Negative when `earlier` is in fact later.
  double secondsSince(DateTime earlier) const {
    return std::chrono::duration<double>(*this - earlier).count();
  }

  template <class Rep, class Period>
  DateTime& operator+=(std::chrono::duration<Rep, Period> span) {
    time_ += std::chrono::round<Duration>(span);
    return *this;
  }
  template <class Rep, class Period>
  DateTime& operator-=(std::chrono::duration<Rep, Period> span) {
    time_ -= std::chrono::round<Duration>(span);
    return *this;
  }
  template <class Rep, class Period>
  friend DateTime operator+(DateTime time, std::chrono::duration<Rep, Period> span) {
    return time += span;
  }
  template <class Rep, class Period>
  friend DateTime operator-(DateTime time, std::chrono::duration<Rep, Period> span) {
    return time -= span;
  }
  friend Duration operator-(DateTime a, DateTime b) { return a.time_ - b.time_; }
  // NOLINTNEXTLINE(modernize-use-nullptr): it sees the 0 that the compiler compares with
  friend auto operator<=>(const DateTime&, const DateTime&) = default;

 private:
  using Time = std::chrono::local_time<Duration>;

  explicit DateTime(Time time) : time_(time) {}
  std::chrono::local_days midnight() const;
  std::chrono::year_month_day date() const { return std::chrono::year_month_day(midnight()); }

  Time time_;
};

std::ostream& operator<<(std::ostream& out, DateTime time);

}  // namespace platform
