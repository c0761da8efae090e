/*
 * Builds the local services over one shared LocalContext and gives out the answers queued there at
 * each pump. The settings and the presenter live in that context too, so a change made here
 * reaches whatever reads them there.
 */
#include "platform/services/services.hpp"

#include <exception>
#include <iterator>
#include <utility>

#include "platform/services/local_services.hpp"
#include "platform/support/log.hpp"

namespace platform {
namespace {

void loggingErrors(const std::function<void()>& answer) {
  try {
    answer();
  } catch (const std::exception& error) {
    logError(error.what());
  }
}

}  // namespace

Services::Services(ServiceSettings settings, Profile& profile, const Clock& clock, Device& device)
    : context_(std::make_unique<LocalContext>(LocalContext{std::move(settings), profile, clock})),
      device_(device),
      store_(makeLocalStore(*context_)),
      ads_(makeLocalAds(*context_)),
      leaderboard_(makeLocalLeaderboard(*context_)),
      analytics_(makeLocalAnalytics(*context_)),
      crashReports_(makeLocalCrashReports(*context_)),
      appServices_(makeLocalAppServicesCheck(*context_)),
      reachability_(makeLocalReachability(*context_)) {}

Services::~Services() = default;

void Services::pump(const Runner& run) {
  if (!run) return pump(loggingErrors);
  // The queue is emptied first, so an answer added by a running one waits for the next pump.
  const auto due = std::exchange(context_->answers, {});
  for (auto answer = due.begin(); answer != due.end(); ++answer) {
    try {
      run(*answer);
    } catch (...) {
      // If the second of five answers throws, it is dropped and the last three go back in front of
      // those added meanwhile, which keeps their order.
      context_->answers.insert(context_->answers.begin(), std::next(answer), due.end());
      throw;
    }
  }
}

void Services::setPresenter(ServicePresenter* presenter) { context_->presenter = presenter; }

ServiceSettings& Services::settings() { return context_->settings; }

}  // namespace platform
