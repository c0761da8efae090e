/*
 * Plays through the store, ads, leaderboard, analytics and crash reports with simulated services.
 * Answers arrive when `frames` pumps them, so a test can look at the state between a request and
 * its answer. The fixture is also the presenter: it keeps the close function of a sheet or ad in
 * `close_`, and the test calls it in place of the player. Calling `launch` again stands for a
 * restart of the app, with new services over the same profile folder, so what survives it must
 * have been stored.
 */
#include "platform/services/services.hpp"

#include <gmock/gmock.h>

#include "platform/storage/profile.hpp"
#include "platform/support/clock.hpp"
#include "playtest/temp_dir.hpp"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class ServicesTest : public testing::Test, public ServicePresenter {
 protected:
  ServicesTest() { launch(); }

  // Clears `heard_` but keeps `transactions_`, so purchases can be compared across launches.
  // References to the old services, such as the `Store` from `startStore`, are invalid afterwards.
  void launch(const ServiceFailures& failures = {}) {
    ServiceSettings settings;
    settings.prices = {{"store.gems", "$4.99"}};
    settings.fail = failures;
    services_.emplace(settings, profile_, clock_, device_);
    services_->setPresenter(this);
    heard_.clear();
  }

  void frames(int count = 3) {
    while (count-- > 0) services_->pump();
  }

  // The event is captured by value because the callback may run long after the caller's string is
  // gone.
  std::function<void()> note(const std::string& event) {
    return [this, event] { heard_.push_back(event); };
  }

  // The answer is what the game returns for each delivered purchase: `Complete` ends it, `Pending`
  // leaves it to be delivered again. Purchases left from earlier launches arrive during the frames
  // pumped here.
  Store& startStore(PurchaseAnswer answer) {
    StoreListener listener;
    listener.onStartFailed = [this](const std::string& /*reason*/) { note("no store")(); };
    listener.onPurchase = [this, answer](const Purchase& purchase) {
      note(purchase.productId)();
      transactions_.push_back(purchase.transactionId);
      return answer;
    };
    listener.onPurchaseFailed = [this](const std::string& /*id*/, PurchaseFailure failure) {
      note(enumName(failure))();
    };
    services_->store().start({{"Gems0", "store.gems"}}, listener);
    EXPECT_FALSE(services_->store().isReady());
    frames();
    return services_->store();
  }

  std::unique_ptr<RewardedAd> loadAd() {
    auto ad = services_->ads().create("unit");
    ad->setEvents({.onFailedToLoad = note("not loaded"),
                   .onFailedToShow = note("not shown"),
                   .onRewardEarned = note("reward"),
                   .onClosed = note("closed")});
    ad->load("device");
    // A load is never finished within the call itself, even here where nothing has to be fetched.
    EXPECT_FALSE(ad->isLoaded());
    frames();
    return ad;
  }

  void showStoreSheet(const Product& /*product*/, std::function<void(bool)> close) override {
    // One slot serves both sheets and ads, so a new one replaces the function of the last.
    close_ = std::move(close);
  }
  void showAd(float /*seconds*/, std::function<void(bool)> close) override {
    close_ = std::move(close);
  }
  void showLeaderboard(const std::string& board, std::optional<std::int64_t> best) override {
    // A missing best score is noted as -1.
    note(board + " " + std::to_string(best.value_or(-1)))();
  }

  TempDir dir_;
  Profile profile_{dir_.path(), {.flushes = false}};
  DrivenClock clock_{DateTime(2027, 1, 31)};
  RecordingDevice device_;
  std::optional<Services> services_;
  std::function<void(bool)> close_;
  std::vector<std::string> heard_;
  std::vector<std::string> transactions_;
};

TEST_F(ServicesTest, APurchaseIsDeliveredAtEveryLaunchUntilItIsComplete) {
  Store& store = startStore(PurchaseAnswer::Complete);
  EXPECT_EQ(store.findProduct("Gems0")->priceText, "$4.99");
  store.purchase("Gems0");
  close_(true);
  // The second close must have no effect. A further purchase from it would show below as an
  // additional transaction.
  close_(true);
  // Paid for, but no frame has passed, so nothing has been delivered when the app restarts.
  EXPECT_THAT(heard_, IsEmpty());

  launch();
  // Delivered and left pending, the purchase keeps its receipt. The next launch delivers it again
  // and completes it, which takes the receipt away.
  EXPECT_TRUE(startStore(PurchaseAnswer::Pending).findProduct("Gems0")->hasReceipt);
  launch();
  EXPECT_FALSE(startStore(PurchaseAnswer::Complete).findProduct("Gems0")->hasReceipt);
  launch();
  startStore(PurchaseAnswer::Complete).purchase("Gems0");
  close_(true);
  frames();

  ASSERT_EQ(transactions_.size(), 3);
  // Repeated deliveries carry the same transaction id, by which they can be recognised; a new
  // purchase gets a new one.
  EXPECT_EQ(transactions_[0], transactions_[1]);
  EXPECT_NE(transactions_[1], transactions_[2]);
}

TEST_F(ServicesTest, APurchaseThatFailsDeliversNothingThenOrLater) {
  Store& store = startStore(PurchaseAnswer::Pending);
  store.purchase("Unknown");
  store.purchase("Gems0");
  close_(false);
  // A folder under the draft's name keeps the ledger from being written, so the payment cannot be
  // recorded and the purchase has to fail.
  std::filesystem::create_directory(dir_ / "purchases.json.draft");
  store.purchase("Gems0");
  close_(true);
  services_->settings().fail.purchase = true;
  store.purchase("Gems0");
  close_(true);
  frames();
  EXPECT_THAT(heard_,
              ElementsAre("ProductUnavailable", "Cancelled", "NotRecorded", "PaymentDeclined"));

  launch();
  startStore(PurchaseAnswer::Complete);
  // None of the four attempts left anything behind that a later launch would deliver.
  EXPECT_THAT(heard_, IsEmpty());
}

TEST_F(ServicesTest, TheStoreCanFailOrStaySilentButOutlivesADamagedLedger) {
  launch({.storeStart = true});
  EXPECT_FALSE(startStore(PurchaseAnswer::Complete).isReady());
  EXPECT_THAT(heard_, ElementsAre("no store"));
  launch({.storeNeverAnswers = true});
  EXPECT_FALSE(startStore(PurchaseAnswer::Complete).isReady());
  // Silence differs from failure: the store is not ready, and the listener is not told either.
  EXPECT_THAT(heard_, IsEmpty());

  // Written before the launch, so that the new services meet it. The store starts regardless, and
  // the unreadable text is moved aside rather than overwritten.
  dir_.write("purchases.json", "?");
  launch();
  EXPECT_TRUE(startStore(PurchaseAnswer::Complete).isReady());
  EXPECT_EQ(dir_.read("set-aside-1/purchases.json"), "?");
}

TEST_F(ServicesTest, OnlyAnAdWatchedToItsEndEarnsAndOnlyOnce) {
  const auto ad = loadAd();
  ad->show();
  close_(false);
  // Closed already, so watching to the end comes too late to earn anything.
  close_(true);
  // An ad can be shown once; the second attempt is noted as "not shown".
  ad->show();
  // The ad object is gone at the end of this statement, before the ad is closed, and the reward
  // must still arrive.
  loadAd()->show();
  close_(true);
  services_->settings().fail.adLoad = true;
  EXPECT_FALSE(loadAd()->isLoaded());
  EXPECT_THAT(heard_, ElementsAre("closed", "not shown", "reward", "closed", "not loaded"));
}

TEST_F(ServicesTest, TheBoardKeepsTheBestScoreReportedWhileSignedIn) {
  services_->leaderboard().signIn();
  // No frame has passed since `signIn`, so the 99 does not count; otherwise it would be the best
  // score at the end.
  services_->leaderboard().report("licence", 99);
  services_->leaderboard().show("licence");
  EXPECT_THAT(heard_, IsEmpty());
  frames();
  services_->leaderboard().report("licence", 4);

  launch();
  services_->leaderboard().signIn();
  frames();
  // Lower than the stored 4, which has to survive both the restart and this report.
  services_->leaderboard().report("licence", 2);
  services_->leaderboard().show("licence");
  EXPECT_THAT(heard_, ElementsAre("licence 4"));
}

TEST_F(ServicesTest, AnAnswerAskedForWithinAnotherWaitsForTheNextFrame) {
  const auto hear = [this](AppServicesStatus status) { note(enumName(status))(); };
  services_->appServices().check([&](AppServicesStatus status) {
    hear(status);
    // Changed between the two requests, so the two answers can be told apart.
    services_->settings().fail.appServices = true;
    services_->appServices().check(hear);
  });
  frames(1);
  EXPECT_THAT(heard_, ElementsAre("Available"));
  frames(1);
  EXPECT_THAT(heard_, ElementsAre("Available", "Unavailable"));
}

TEST_F(ServicesTest, AnalyticsKeepTheLatestEventsWithinACap) {
  // About a megabyte of events, far more than the cap tested below.
  for (int i = 0; i < 1000; ++i) services_->analytics().logEvent(std::string(1000, 'x'));
  services_->analytics().logEvent("last\nevent");
  // The line break inside the event became a space, which keeps one event to one line.
  EXPECT_THAT(dir_.read("analytics.log"), EndsWith("2027-01-31T00:00:00 last event\n"));
  std::size_t bytes = 0;
  // Counts all files in the folder, so that moving old events into another file does not get round
  // the cap.
  for (const auto& [name, text] : dir_.snapshot()) bytes += text.size();
  EXPECT_LT(bytes, 300'000);
}

TEST_F(ServicesTest, ReportsReachTheProfileUnlessTheirSwitchSaysOtherwise) {
  services_->crashReports().report("out of goods");
  EXPECT_THAT(dir_.read("crashes.log"), EndsWith("2027-01-31T00:00:00 out of goods\n"));

  launch({.analytics = true, .crashReports = true});
  EXPECT_FALSE(services_->crashReports().isCollecting());
  services_->analytics().logEvent("unheard");
  services_->crashReports().report("unheard");
  // Searches all files, since a report that is switched off must not end up under any name.
  for (const auto& [name, text] : dir_.snapshot()) {
    EXPECT_THAT(text, Not(HasSubstr("unheard"))) << name;
  }
}

}  // namespace
}  // namespace platform
