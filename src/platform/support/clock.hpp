#pragma once

#include <chrono>

#include "platform/support/date_time.hpp"

namespace platform {

// Where the game gets the time from.
class Clock {
 public:
  virtual ~Clock() = default;

  // Seconds since the clock was made. Never goes back.
  virtual double monotonicSeconds() const = 0;

  // The device's date and time, which its owner can set to anything.
  virtual DateTime localNow() const = 0;
};

// The device's own clocks.
class SystemClock final : public Clock {
 public:
  double monotonicSeconds() const override;
  DateTime localNow() const override;

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// A clock that moves only when it is told to.
class DrivenClock final : public Clock {
 public:
  explicit DrivenClock(DateTime start) : start_(start) {}

  double monotonicSeconds() const override { return seconds_; }
  DateTime localNow() const override { return start_ + std::chrono::duration<double>(seconds_); }

  void advance(double seconds) { seconds_ += seconds; }

  // Changes the date as a player would in the device's settings: monotonic time stays put.
  void setLocalNow(DateTime now) { start_ += now - localNow(); }

 private:
  DateTime start_;
  double seconds_ = 0;
};

}  // namespace platform
