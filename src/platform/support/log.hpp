#pragma once

#include <functional>
#include <string_view>

namespace platform {

enum class LogLevel { Info, Error };

using LogSink = std::function<void(LogLevel level, std::string_view message)>;

void logInfo(std::string_view message);
void logError(std::string_view message);

// What the log does when it has no sink.
void logToStandardError(LogLevel level, std::string_view message);

// How many errors have been logged since the program started.
int errorCount();

// Sends the log to `sink` and returns the sink that it replaces. An empty sink stands for the
// default, standard error.
LogSink setLogSink(LogSink sink);

}  // namespace platform
