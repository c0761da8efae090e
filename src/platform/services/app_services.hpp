#pragma once

#include <boost/describe/enum.hpp>
#include <functional>
#include <string_view>

namespace platform {

class Reachability {
 public:
  virtual ~Reachability() = default;

  virtual bool isReachable() const = 0;
};

BOOST_DEFINE_ENUM_CLASS(AppServicesStatus, Available, Unavailable)

// Whether what analytics and crash reports depend on is there.
class AppServicesCheck {
 public:
  virtual ~AppServicesCheck() = default;

  // Answers on a later frame.
  virtual void check(std::function<void(AppServicesStatus)> done) = 0;
};

// Named events. One that cannot be delivered is dropped without a word.
class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void logEvent(std::string_view name) = 0;
  virtual void logEvent(std::string_view name, std::string_view parameter,
                        std::string_view value) = 0;
};

class CrashReports {
 public:
  virtual ~CrashReports() = default;

  virtual bool isCollecting() const = 0;
  // Never logs and never throws for a failed write, so the log's sink may call it.
  virtual void report(std::string_view message) = 0;
};

}  // namespace platform
