#pragma once

#include <functional>
#include <memory>

#include "platform/services/app_services.hpp"
#include "platform/services/device.hpp"
#include "platform/services/leaderboard.hpp"
#include "platform/services/rewarded_ads.hpp"
#include "platform/services/service_presenter.hpp"
#include "platform/services/service_settings.hpp"
#include "platform/services/store.hpp"

namespace platform {

class Clock;
class Profile;
struct LocalContext;

// The outside world, in its local implementations. Nothing leaves the machine.
class Services {
 public:
  Services(ServiceSettings settings, Profile& profile, const Clock& clock, Device& device);
  ~Services();

  // Calls an answer in the way the caller wants its exceptions handled.
  using Runner = std::function<void(const std::function<void()>& answer)>;

  // Gives the answers that were due before this call; call it at the start of each frame. Each goes
  // through `run`; without one, an exception is logged and ends that one answer. One that escapes
  // `run` leaves the answers not yet given for the next call.
  void pump(const Runner& run = {});

  // While there is none, purchases and ads fail and the leaderboard does not open.
  void setPresenter(ServicePresenter* presenter);

  // The switches may be changed at any time.
  ServiceSettings& settings();

  Device& device() { return device_; }
  Store& store() { return *store_; }
  RewardedAds& ads() { return *ads_; }
  Leaderboard& leaderboard() { return *leaderboard_; }
  Analytics& analytics() { return *analytics_; }
  CrashReports& crashReports() { return *crashReports_; }
  AppServicesCheck& appServices() { return *appServices_; }
  Reachability& reachability() { return *reachability_; }

 private:
  std::unique_ptr<LocalContext> context_;
  Device& device_;
  std::unique_ptr<Store> store_;
  std::unique_ptr<RewardedAds> ads_;
  std::unique_ptr<Leaderboard> leaderboard_;
  std::unique_ptr<Analytics> analytics_;
  std::unique_ptr<CrashReports> crashReports_;
  std::unique_ptr<AppServicesCheck> appServices_;
  std::unique_ptr<Reachability> reachability_;
};

}  // namespace platform
