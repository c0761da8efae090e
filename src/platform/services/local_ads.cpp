/*
 * Plays out a rewarded ad without a network: the settings decide what fails, and the presenter
 * puts the ad on screen. Loading sets a flag that one showing uses up. Events go through the
 * context's queue, so none of them runs inside the call that caused it.
 */
#include "platform/services/local_services.hpp"

namespace platform {
namespace {

class LocalAd final : public RewardedAd {
 public:
  explicit LocalAd(LocalContext& context) : context_(context) {}

  void setEvents(AdEvents events) override { state_->events = std::move(events); }

  void load(const std::string& /*testDeviceId*/) override {
    // The outcome is fixed when load is called, so changing the setting afterwards does not affect
    // a load already queued.
    context_.later([ad = std::weak_ptr(state_), fails = context_.settings.fail.adLoad] {
      const auto state = ad.lock();
      if (!state) return;
      state->loaded = !fails;
      // A copy is called, so the handler may replace the ad's events or destroy the ad while it
      // runs.
      const auto event = fails ? state->events.onFailedToLoad : state->events.onLoaded;
      if (event) event();
    });
  }

  bool isLoaded() const override { return state_->loaded; }

  void show() override {
    const AdEvents& events = state_->events;
    // The flag is cleared before the other checks, so a failed showing also uses up the load.
    if (!std::exchange(state_->loaded, false) || context_.settings.fail.adShow ||
        context_.presenter == nullptr) {
      return context_.answer(events.onFailedToShow);
    }
    context_.answer(events.onOpening);
    // Holds the events and the context but not the ad, which may be gone by the time the presenter
    // closes.
    auto close = [&context = context_, events](bool watchedToEnd) {
      if (watchedToEnd) context.answer(events.onRewardEarned);
      context.answer(events.onClosed);
    };
    context_.presenter->showAd(context_.settings.adSeconds, firstCallOnly(std::move(close)));
  }

 private:
  struct State {
    AdEvents events;
    bool loaded = false;
  };

  LocalContext& context_;
  // Shared only so that a load under way can tell that its ad has gone.
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

class LocalAds final : public RewardedAds {
 public:
  explicit LocalAds(LocalContext& context) : context_(context) {}

  void start(std::function<void()> onReady) override {
    if (!context_.settings.fail.adsNeverStart) context_.answer(std::move(onReady));
  }

  std::unique_ptr<RewardedAd> create(const std::string& /*adUnitId*/) override {
    return std::make_unique<LocalAd>(context_);
  }

 private:
  LocalContext& context_;
};

}  // namespace

std::unique_ptr<RewardedAds> makeLocalAds(LocalContext& context) {
  return std::make_unique<LocalAds>(context);
}

}  // namespace platform
