/*
 * Runs one category section of the shop: its captions, its cards and the countdown to the
 * category's end time. Setting it up creates a card for each slot and, for a limited category,
 * starts a routine that rewrites the remaining time every second. Showing the section starts that
 * routine again.
 */
#include "shop/screen/shop_section.hpp"

#include "core/data/game_clock.hpp"
#include "core/hub/data_manager.hpp"
#include "core/text/string_ex.hpp"
#include "shop/data/shop_data.hpp"
#include "shop/screen/pack_card.hpp"
#include "shop/screen/shop_texts.hpp"

namespace farshore {
namespace {

struct Captions {
  ShopText title;
  ShopText time;
};

// Categories not named here take the normal pack's captions.
Captions captionsOf(tInAppCategory category) {
  switch (category) {
    case tInAppCategory::StarterPack: return {ShopText::StarterPack, ShopText::TimeLeft};
    case tInAppCategory::SpecialPack: return {ShopText::SpecialPack, ShopText::TimeLeft};
    case tInAppCategory::OnedayPack: return {ShopText::DailyPack, ShopText::RestocksIn};
    case tInAppCategory::WeekPack: return {ShopText::WeeklyPack, ShopText::RestocksIn};
    default: return {ShopText::NormalPack, ShopText::TimeLeft};
  }
}

}  // namespace

std::string countdownText(std::chrono::duration<double> remaining, bool withDays) {
  using namespace std::chrono;
  // Fractions of a second are dropped and a time already past counts as zero, so the clock never
  // turns negative.
  const seconds left = std::max(floor<seconds>(remaining), 0s);
  // 90061.7 seconds become 90061, which is 1 day and 3661 seconds, or "1day  01:01:01". Without
  // days the same time reads "01:01:01", so callers should ask for days when a day or more
  // remains.
  const days wholeDays = floor<days>(left);
  const hh_mm_ss time(left - wholeDays);
  const std::string clock = StringEx::Format("{0:00}:{1:00}:{2:00}", time.hours().count(),
                                             time.minutes().count(), time.seconds().count());
  return withDays ? StringEx::Format("{0}day  {1}", wholeDays.count(), clock) : clock;
}

void InAppMiniCategory::set_Initialize(tInAppCategory category) {
  const inAppDataComponent& shop = *hub().inAppdata;
  t_InAppCategory = category;
  text_MinicategoryTitle->setText(shopText(captionsOf(category).title));
  text_RemainTimeTitle->setText(shopText(captionsOf(category).time));

  isLimitDay = shop.dic_inAppCategotyData.at(category).Blimitedday();
  if (isLimitDay) {
    startCountdown();
  } else {
    text_RemainTimeIndex->setText(shopText(ShopText::NoLimit));
  }

  // Cards are added in slot order from 0, so a card's index in the list equals its slot number.
  // update_ItemSlot relies on this.
  for (int slot = 0; slot < std::ssize(shop.dic_List_class_InAppSlot.at(category)); ++slot) {
    List_IapItemSlot.push_back(&mount<prefab_InAppSlot>(*cards_, pre_InAppSlot()));
    List_IapItemSlot.back()->set_Initialize(category, slot);
  }
  isInitialize = true;
}

void InAppMiniCategory::startCountdown() {
  dateTime_RemainTime = hub().inAppdata->dic_InAppCategoryEndTime.at(t_InAppCategory);
  // Decided once at the start, so the layout stays the same while the time runs down. A countdown
  // that began with days goes on to show "0day".
  isDaysRemain =
      hub().timeData->get_OneDayRemainingTme(dateTime_RemainTime) >= std::chrono::days(1);
  countdown_ = countDown();
  countdown_.start(*this);
}

void InAppMiniCategory::onShown() {
  // Before set_Initialize, and for categories without a time limit, no countdown has been created
  // to start.
  if (isInitialize && isLimitDay) countdown_.start(*this);
}

Routine InAppMiniCategory::countDown() {
  for (;;) {
    // The time left is read from the clock on each pass and not counted down, so late wake-ups do
    // not add up to an error. Writing before waiting shows a time at once.
    const TimeSpan updateTime = hub().timeData->get_OneDayRemainingTme(dateTime_RemainTime);
    text_RemainTimeIndex->setText(countdownText(updateTime, isDaysRemain));
    co_await waitSeconds(1);
  }
}

void InAppMiniCategory::update_ItemSlot(int num) {
  List_IapItemSlot.at(num)->update_ItemBuyCount();
}

void InAppMiniCategory::update_IAP() {
  saveProgress([] { hub().inAppdata->update_ESdata(); });
}

}  // namespace farshore
