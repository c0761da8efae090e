/*
 * Keeps a rewarded ad loaded ahead of need and pays out the reward that was last asked for. The
 * settings must be copied before the ad service reports that it has started, since the first ad is
 * created from them then. A request to show stores its category and slot, and the reward handler
 * reads them when the ad reports that it was earned. Closing an ad loads the next.
 */
#include "shop/ads/ads_manager.hpp"

#include "core/alerts/alert_numbers.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "economy/data/storage_data.hpp"
#include "economy/trading_day/sales_manager.hpp"
#include "office/data/office_data_component.hpp"
#include "platform/host.hpp"
#include "platform/services/services.hpp"
#include "shop/data/shop_data.hpp"

namespace farshore {

void AdsManager::onCreated() {
  stage().keepAcrossScenes(node());
  const ServiceSettings& settings = host().services.settings();
  rewardID = settings.adUnitId;
  rewardTestID = settings.testAdUnitId;
  test_DeviceID = settings.testDeviceId;
}

void AdsManager::InitialSetup() {
  host().services.ads().start([this] { OnInitialized(); });
}

void AdsManager::OnInitialized() {
  isTest = false;
  videoAd = ReloadAd();
}

std::unique_ptr<RewardedAd> AdsManager::ReloadAd() {
  auto ad = host().services.ads().create(isTest ? rewardTestID : rewardID);
  // The handlers go on before loading starts, so no result of the load can come before them.
  Handle(*ad);
  Load(*ad);
  return ad;
}

void AdsManager::Handle(RewardedAd& ad) {
  ad.setEvents({.onLoaded = HandleOnAdLoaded,
                .onFailedToLoad = HandleOnAdFailedToLoad,
                .onFailedToShow = HandleOnAdFailedToShow,
                .onOpening = HandleOnAdOpening,
                .onRewardEarned = [this] { HandleOnUserEarnedReward(); },
                .onClosed = [this] { HandleOnAdClosed(); }});
}

void AdsManager::Load(RewardedAd& ad) const { ad.load(test_DeviceID); }

void AdsManager::Show_autoRewardAds(adRewardCategory t_adReward, tInAppCategory category,
                                    int intAppSlotNum) {
  t_AdReward = t_adReward;
  t_InappCategory = category;
  slotNum = intAppSlotNum;
  // There is no ad until the service has started.
  if (!videoAd) return raiseAlert(alert::kAdFailed);
  try {
    if (videoAd->isLoaded()) return videoAd->show();
    raiseAlert(alert::kAdNotReady);
    // This request shows nothing; the fresh ad serves a later one.
    videoAd = ReloadAd();
  } catch (const std::exception& error) {
    logInfo(std::string("the ad could not be shown: ") + error.what());
    raiseAlert(alert::kAdFailed);
  }
}

void AdsManager::HandleOnAdClosed() { videoAd = ReloadAd(); }

void AdsManager::HandleOnUserEarnedReward() const {
  switch (t_AdReward) {
    case adRewardCategory::autoReward: return hub().officeData->receive_AutoReward_AdShow();
    case adRewardCategory::WorldTimeSpeedUp:
      return UI_SalesCategoryManager::Instance().set_activeWorldSpeedup();
    case adRewardCategory::TodaysGift:
      // The slot means a gift here and a stored item below; the first two rewards use neither slot
      // nor category.
      return hub().inAppdata->give_OndayGift(t_InappCategory, slotNum, true);
    case adRewardCategory::ExtendedExpiration:
      return hub().storageData->set_Extended_ExpirationDate(slotNum);
  }
}

}  // namespace farshore
