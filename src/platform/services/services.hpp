#pragma once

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

  // Gives the answers that were due before this call; call it at the start of each frame. An
  // exception is logged, and ends that one answer.
  void pump();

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
