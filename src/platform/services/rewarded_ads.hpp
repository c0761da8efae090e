#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

// What happens to an ad, always told on a later frame. Any of these may be left empty.
struct AdEvents {
  std::function<void()> onLoaded = nullptr;
  std::function<void()> onFailedToLoad = nullptr;
  std::function<void()> onFailedToShow = nullptr;
  std::function<void()> onOpening = nullptr;
  // Comes before onClosed, and only for an ad that was watched to its end.
  std::function<void()> onRewardEarned = nullptr;
  std::function<void()> onClosed = nullptr;
};

// An ad that can be shown once for each load. It may be destroyed from within its own events; one
// destroyed while on screen still reports how it ended.
class RewardedAd {
 public:
  virtual ~RewardedAd() = default;

  virtual void setEvents(AdEvents events) = 0;
  virtual void load(const std::string& testDeviceId) = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;
};

// The ad network.
class RewardedAds {
 public:
  virtual ~RewardedAds() = default;

  virtual void start(std::function<void()> onReady) = 0;
  virtual std::unique_ptr<RewardedAd> create(const std::string& adUnitId) = 0;
};

}  // namespace platform
