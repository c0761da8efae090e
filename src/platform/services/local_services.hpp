#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/services/app_services.hpp"
#include "platform/services/leaderboard.hpp"
#include "platform/services/rewarded_ads.hpp"
#include "platform/services/service_presenter.hpp"
#include "platform/services/service_settings.hpp"
#include "platform/services/store.hpp"

namespace platform {

class Clock;
class Profile;

// What the local, offline services have in common.
struct LocalContext {
  ServiceSettings settings;
  Profile& profile;
  const Clock& clock;
  ServicePresenter* presenter = nullptr;
  std::vector<std::function<void()>> answers = {};

  // Queues a call for the next frame. An empty callback is passed over.
  template <class... Parameters, class... Arguments>
  void answer(std::function<void(Parameters...)> callback, Arguments... arguments) {
    if (callback) later([callback = std::move(callback), arguments...] { callback(arguments...); });
  }

  void later(std::function<void()> call) { answers.push_back(std::move(call)); }
};

// A `close` for a presenter that passes on only its first call, whichever copy gets it.
inline std::function<void(bool)> firstCallOnly(std::function<void(bool)> close) {
  return [close = std::move(close), called = std::make_shared<bool>(false)](bool answer) {
    if (!std::exchange(*called, true)) close(answer);
  };
}

std::unique_ptr<Store> makeLocalStore(LocalContext& context);
std::unique_ptr<RewardedAds> makeLocalAds(LocalContext& context);
std::unique_ptr<Leaderboard> makeLocalLeaderboard(LocalContext& context);
std::unique_ptr<Analytics> makeLocalAnalytics(LocalContext& context);
std::unique_ptr<CrashReports> makeLocalCrashReports(LocalContext& context);
std::unique_ptr<AppServicesCheck> makeLocalAppServicesCheck(LocalContext& context);
std::unique_ptr<Reachability> makeLocalReachability(LocalContext& context);

}  // namespace platform
