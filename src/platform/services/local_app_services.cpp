/*
 * Writes analytics events and crash messages to log files in the profile, and answers availability
 * questions from the failure settings. Both logs go through appendLine, which keeps one entry to a
 * line and limits the size of each file. The settings are read through the shared context on each
 * call, so a changed switch counts from the next call on.
 */
#include <fmt/core.h>

#include <algorithm>
#include <fstream>

#include "platform/services/local_services.hpp"
#include "platform/storage/profile.hpp"
#include "platform/support/clock.hpp"

namespace platform {
namespace {

constexpr std::size_t kJournalBytes = std::size_t{128} * 1024;
constexpr std::size_t kLongestEntry = 4096;

// Adds a dated line to a file of the profile. A full file replaces the older one beside it.
void appendLine(const LocalContext& context, std::string_view name, std::string_view entry) {
  // The entry is cut to its first 4096 bytes; the date comes on top of that.
  std::string line =
      fmt::format("{} {}", context.clock.localNow().toString(), entry.substr(0, kLongestEntry));
  // Line breaks inside an entry become spaces, so that each line of the file is one entry.
  std::ranges::replace(line, '\n', ' ');

  const std::filesystem::path file = context.profile.folder() / name;
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  // A missing file sets `error` and skips the renaming. Using >= leaves a byte for the newline:
  // with 131000 bytes in the file, a line of 71 still fits the 131072, while one of 72 starts a
  // new file.
  if (!error && size + line.size() >= kJournalBytes) {
    std::filesystem::rename(file, std::filesystem::path(file) += ".old", error);
    // If the old file cannot be moved aside, the entry is dropped rather than letting the file
    // outgrow its limit.
    if (error) return;
  }
  std::ofstream(file, std::ios::app) << line << '\n';
}

class LocalAnalytics final : public Analytics {
 public:
  explicit LocalAnalytics(const LocalContext& context) : context_(context) {}

  void logEvent(std::string_view name) override {
    if (!context_.settings.fail.analytics) appendLine(context_, "analytics.log", name);
  }

  void logEvent(std::string_view name, std::string_view parameter,
                std::string_view value) override {
    // Joins the three into one entry, so "finish", "level" and "3" give "finish level=3". The
    // failure switch is checked in the overload called here.
    logEvent(fmt::format("{} {}={}", name, parameter, value));
  }

 private:
  const LocalContext& context_;
};

class LocalCrashReports final : public CrashReports {
 public:
  explicit LocalCrashReports(const LocalContext& context) : context_(context) {}

  bool isCollecting() const override { return !context_.settings.fail.crashReports; }

  void report(std::string_view message) override {
    if (isCollecting()) appendLine(context_, "crashes.log", message);
  }

 private:
  const LocalContext& context_;
};

class LocalAppServicesCheck final : public AppServicesCheck {
 public:
  explicit LocalAppServicesCheck(LocalContext& context) : context_(context) {}

  void check(std::function<void(AppServicesStatus)> done) override {
    using enum AppServicesStatus;
    // The status is chosen now, but the context's queue delivers it later, as the interface
    // promises.
    context_.answer(std::move(done), context_.settings.fail.appServices ? Unavailable : Available);
  }

 private:
  LocalContext& context_;
};

class LocalReachability final : public Reachability {
 public:
  explicit LocalReachability(const LocalContext& context) : context_(context) {}

  bool isReachable() const override { return !context_.settings.fail.reachability; }

 private:
  const LocalContext& context_;
};

}  // namespace

// This and the factories below hand out objects that keep a reference to `context`, which must
// outlive them.
std::unique_ptr<Analytics> makeLocalAnalytics(LocalContext& context) {
  return std::make_unique<LocalAnalytics>(context);
}

std::unique_ptr<CrashReports> makeLocalCrashReports(LocalContext& context) {
  return std::make_unique<LocalCrashReports>(context);
}

std::unique_ptr<AppServicesCheck> makeLocalAppServicesCheck(LocalContext& context) {
  return std::make_unique<LocalAppServicesCheck>(context);
}

std::unique_ptr<Reachability> makeLocalReachability(LocalContext& context) {
  return std::make_unique<LocalReachability>(context);
}

}  // namespace platform
