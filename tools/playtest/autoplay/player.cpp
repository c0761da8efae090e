#include "playtest/autoplay/player.hpp"

#include "core/data/tuning.hpp"
#include "core/hud/main_screens.hpp"
#include "playtest/autoplay/habits.hpp"
#include "playtest/autoplay/holdings.hpp"

namespace playtest::autoplay {
namespace {

constexpr float kGlanceSeconds = 1;
constexpr float kDayBarLagSeconds = 0.3F;
// Shares of the day. Nothing is begun that the day's report could cut into.
constexpr float kEndOfMorning = 0.5F;
constexpr float kClosingTime = 0.96F;

}  // namespace

void Player::play(int days) {
  hands_.returnToSales();
  dayBar_ = &game_.find("DayBar");
  for (int day = 0; day < days; ++day) playDay();
}

void Player::playDay() {
  const int day = today();
  const double deadline = game_.clock.monotonicSeconds() + 20 * Singletone::timer_day_Standard;
  diary_.closeDay(day, dayProgress() < kEndOfMorning && doMorningBusiness());
  hands_.goTo(screen::kSales);
  while (today() == day) {
    if (game_.clock.monotonicSeconds() > deadline) throw Failure("the day does not end");
    if (dayProgress() < kClosingTime) {
      for (const tKingdomTribe market : openMarkets()) stockStand(hands_, diary_, market);
      watchStreets();
    }
    game_.waitUntil([day] { return today() != day; }, kGlanceSeconds);
  }
  hands_.tap("DayEnd/NextDay");
  game_.wait(kDayBarLagSeconds);
}

bool Player::doMorningBusiness() {
  // New gifts come only with a launch.
  if (!std::exchange(hasGifts_, true)) collectGifts(hands_);
  disposeOfExpiredGoods(hands_);
  visitOffice(hands_);
  recruitClerks(hands_, diary_);
  fillPosts(hands_);
  bool invested = false;
  while (dayProgress() < kEndOfMorning && invest(hands_, diary_, /*mayTreat=*/!invested)) {
    invested = true;
    fillPosts(hands_);
  }
  furnishStores(hands_);
  lookIntoOtherDistricts();
  return invested;
}

// Lost articles lie in every district, but can be swept up only in the one that is in view.
void Player::lookIntoOtherDistricts() {
  for (const tKingdomTribe tribe : openMarkets())
    hands_.turnTo(tribe, today() % districtsOpen(tribe));
}

void Player::watchStreets() {
  if (hands_.snatch("Thief") && hands_.sees("WantedPage")) hands_.tap("WantedPage/Collect");
  hands_.snatch("LostArticle");
  // A finger that misses lands on a store, which opens its page.
  if (hands_.sees("TownPanel")) hands_.returnToSales();
}

float Player::dayProgress() const {
  float filled = 1;
  dayBar_->forEachShown([&filled](const Node& node) {
    if (const auto* image = node.find<Image>()) filled = std::min(filled, image->fillAmount());
  });
  return filled;
}

}  // namespace playtest::autoplay
