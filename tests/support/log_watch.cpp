/*
 * Puts its own sink into the platform log, keeps the messages that arrive, and turns errors nobody
 * took into test failures.
 */
#include "support/log_watch.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

LogWatch::LogWatch()
    : outer_(platform::setLogSink([this](platform::LogLevel level, std::string_view message) {
        lines_.emplace_back(message);
        if (level == platform::LogLevel::Error) errors_.emplace_back(message);
      })) {}

LogWatch::~LogWatch() {
  // The sink installed until here captures `this`, so it must go before the object does.
  platform::setLogSink(std::move(outer_));
  for (const std::string& error : errors_) ADD_FAILURE() << "The game logged an error: " << error;
}

std::vector<std::string> LogWatch::takeErrors() { return std::exchange(errors_, {}); }

bool LogWatch::hasLogged(std::string_view part) const {
  return std::ranges::any_of(
      lines_, [&](const auto& line) { return line.find(part) != std::string::npos; });
}
