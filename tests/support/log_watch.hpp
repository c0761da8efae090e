#pragma once

#include <string>
#include <vector>

#include "platform/support/log.hpp"

// Keeps the log quiet while it lives, and fails the test for every error that was not taken.
class LogWatch {
 public:
  LogWatch();
  LogWatch(const LogWatch&) = delete;
  LogWatch& operator=(const LogWatch&) = delete;
  ~LogWatch();

  // For a test that expects errors.
  std::vector<std::string> takeErrors();
  bool hasLogged(std::string_view part) const;

 private:
  platform::LogSink outer_;
  std::vector<std::string> errors_;
  std::vector<std::string> lines_;
};
