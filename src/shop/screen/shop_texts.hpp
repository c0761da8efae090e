#pragma once

#include <string>

#include "core/shortcuts.hpp"

namespace farshore {

// The captions of the shop and of the pages that its services bring, by their text number.
enum class ShopText {
  StarterPack = 1,
  SpecialPack = 2,
  DailyPack = 3,
  WeeklyPack = 4,
  TimeLeft = 8,
  RestocksIn = 9,
  NoLimit = 10,
  AfterPurchasesLeft = 11,
  NormalPack = 13,
  WatchAd = 14,
  Unavailable = 100,
  NoAdsExplained,
  BountyExplained,
  ConfirmPurchase,
  NothingIsCharged,
  Buy,
  Cancel,
  AdTitle,
  AdSlogan,
  AdRewardIn,
  AdClosingForfeits,
  AdCollect,
};

inline std::string shopText(ShopText which) {
  return uiText(tUiCategory::ui5_Shop, static_cast<int>(which));
}

}  // namespace farshore
