// The shop's save file.

#include <algorithm>

#include "core/data/game_clock.hpp"
#include "core/data/profile_key.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "platform/storage/save_file.hpp"
#include "shop/data/shop_data.hpp"

namespace farshore {
namespace {

// These names are part of the saved data: after a rename, values stored under the old key would no
// longer be found.
constexpr const char* fKey_EndTime = "EndTime";
constexpr const char* fKey_buyCount = "buyCount";
constexpr const char* fKey_MailCount = "MailCount";
// Present from the first purchase on. The store delivers a purchase again if the game is killed
// between saving it and completing it, and this is how it is recognised.
constexpr const char* kBookedKey = "BookedTransactions";

// The post box makes a row for each.
constexpr int kMostMailsOfOnePack = 9999;

using CountsBySlot = OrderedMap<tInAppCategory, std::vector<int>>;

}  // namespace

// Needs the fresh values of read_soData in place, since a first run writes them out as they stand.
// The file pointer is set here, so nothing may call update_ESdata earlier.
void inAppDataComponent::read_ESdata() {
  ES_IAPdata = &openOwnSave(FileName_IapData);
  if (ES_IAPdata->exists()) {
    load_ESdata();
  } else {
    save_ESdata();
  }
}

void inAppDataComponent::load_ESdata() {
  // End times come first, because they decide which categories start over, and loadPurchaseCounts
  // leaves the counts of those alone.
  loadEndTimes();
  loadPurchaseCounts();
  loadMailCounts();
  if (ES_IAPdata->has(kBookedKey))
    bookedTransactions_ = ES_IAPdata->get<std::vector<std::string>>(kBookedKey);
}

void inAppDataComponent::loadEndTimes() {
  timeDataComponent& time = *hub().timeData;
  for (const auto& [category, savedEnd] :
       ES_IAPdata->get<OrderedMap<tInAppCategory, DateTime>>(fKey_EndTime)) {
    DateTime* end = dic_InAppCategoryEndTime.find(category);
    if (!end) continue;
    // Only OnedayPack starts over. Once its saved end has passed, it gets a new one-day period and
    // keeps its fresh counts; other categories keep their saved end even when it is past.
    const bool restarts =
        category == tInAppCategory::OnedayPack && time.check_isLimitDayOver(savedEnd);
    *end = restarts ? time.get_NewLimitDayEndTime(1) : savedEnd;
    dic_IsCategoryNeedResetBuyCount.set(category, restarts);
  }
}

void inAppDataComponent::loadPurchaseCounts() {
  for (const auto& [category, saved] : ES_IAPdata->get<CountsBySlot>(fKey_buyCount)) {
    auto* counts = dic_list_Remain_NumberOfPurchaseInLoop.find(category);
    if (!counts || dic_IsCategoryNeedResetBuyCount.at(category)) continue;
    // The table may have changed size since the save. With two saved numbers and three slots, the
    // third keeps its fresh count; surplus saved numbers are ignored. Whether a pack is sold out
    // is not saved, so it is worked out again here.
    for (std::size_t i = 0; i < std::min(saved.size(), counts->size()); ++i) {
      (*counts)[i].Remain_NumberOfPurchaseInLoop = saved[i];
      (*counts)[i].check_Purchase();
    }
  }
}

void inAppDataComponent::loadMailCounts() {
  for (const auto& [category, saved] : ES_IAPdata->get<CountsBySlot>(fKey_MailCount)) {
    auto* mails = dic_MailList.find(category);
    if (!mails) continue;
    for (std::size_t i = 0; i < std::min(saved.size(), mails->size()); ++i) {
      // 9999 is accepted, 10000 rejects the file as damaged, and a negative number is read as 0.
      if (saved[i] > kMostMailsOfOnePack)
        throw ES_IAPdata->damaged(fKey_MailCount, "too many mails");
      (*mails)[i] = std::max(saved[i], 0);
    }
  }
}

void inAppDataComponent::save_ESdata() {
  stampProfileKey(*ES_IAPdata);
  update_ESdata();
}

// Writes numbers only: limits come from the tables at each start. All keys are set before the
// single sync, and the booked transactions are left out while there are none.
void inAppDataComponent::update_ESdata() {
  CountsBySlot remaining;
  for (const auto& [category, counts] : dic_list_Remain_NumberOfPurchaseInLoop) {
    std::vector<int>& numbers = remaining.add(category, {});
    for (const auto& count : counts) numbers.push_back(count.Remain_NumberOfPurchaseInLoop);
  }
  ES_IAPdata->set(fKey_EndTime, dic_InAppCategoryEndTime);
  ES_IAPdata->set(fKey_buyCount, remaining);
  ES_IAPdata->set(fKey_MailCount, dic_MailList);
  if (!bookedTransactions_.empty()) ES_IAPdata->set(kBookedKey, bookedTransactions_);
  ES_IAPdata->sync();
}

}  // namespace farshore
