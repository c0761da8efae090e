#pragma once

#include <memory>
#include <string>

#include "core/hub/object_singleton.hpp"
#include "core/prelude.hpp"
#include "platform/services/rewarded_ads.hpp"

namespace farshore {

// Keeps one rewarded ad loaded, shows it on request, and grants the reward once it is earned.
// Whether an ad is needed at all is for the caller to decide.
class AdsManager final : public ObjectSingleton<AdsManager> {
 public:
  // `intAppSlotNum` is the daily gift's slot, or the storage id of the entry to extend.
  void Show_autoRewardAds(adRewardCategory t_adReward,
                          tInAppCategory category = tInAppCategory::None, int intAppSlotNum = 0);

 protected:
  void onCreated() override;
  void onStarted() override { InitialSetup(); }

 private:
  void InitialSetup();
  void OnInitialized();
  std::unique_ptr<RewardedAd> ReloadAd();
  void Handle(RewardedAd& ad);
  void Load(RewardedAd& ad) const;
  // These need no answer: the next request finds out whether an ad is loaded.
  static void HandleOnAdLoaded() {}
  static void HandleOnAdFailedToLoad() {}
  static void HandleOnAdFailedToShow() {}
  static void HandleOnAdOpening() {}
  void HandleOnAdClosed();
  void HandleOnUserEarnedReward() const;

  // From the settings.
  std::string rewardID;
  std::string rewardTestID;
  std::string test_DeviceID;

  std::unique_ptr<RewardedAd> videoAd;
  adRewardCategory t_AdReward = adRewardCategory::autoReward;
  tInAppCategory t_InappCategory = tInAppCategory::None;
  int slotNum = 0;
  bool isTest = false;
};

}  // namespace farshore
