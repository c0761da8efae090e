/*
 * Passes each message to one sink shared by the whole process, or to standard error when none is
 * set, and counts the errors. One mutex guards both the sink and the count.
 */
#include "platform/support/log.hpp"

#include <fmt/core.h>

#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

namespace platform {
namespace {

struct Log {
  // Recursive because write() calls the sink with the lock held: a sink that logs would otherwise
  // lock up its own thread.
  std::recursive_mutex mutex;
  LogSink sink;
  int errors = 0;
};

Log& theLog() {
  static Log log;
  return log;
}

void write(LogLevel level, std::string_view message) {
  Log& log = theLog();
  const std::lock_guard lock(log.mutex);
  if (level == LogLevel::Error) ++log.errors;
  if (log.sink) return log.sink(level, message);
  logToStandardError(level, message);
}

}  // namespace

void logToStandardError(LogLevel level, std::string_view message) {
  // Not fmt::print, which throws when standard error is closed or its disk is full.
  const std::string line =
      fmt::format("{}: {}\n", level == LogLevel::Error ? "error" : "info", message);
  std::fwrite(line.data(), 1, line.size(), stderr);
}

void logInfo(std::string_view message) { write(LogLevel::Info, message); }

void logError(std::string_view message) { write(LogLevel::Error, message); }

int errorCount() {
  const std::lock_guard lock(theLog().mutex);
  return theLog().errors;
}

LogSink setLogSink(LogSink sink) {
  const std::lock_guard lock(theLog().mutex);
  // Waits for a running write(), so once this returns no other thread is still inside the old sink
  // through the log.
  return std::exchange(theLog().sink, std::move(sink));
}

}  // namespace platform
