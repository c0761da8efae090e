/*
 * Changes the player's gold, diamonds, flowers and day counter while the game runs, and redraws
 * the counters concerned. Each change of gold here passes through changeGold, which keeps the
 * balance at zero or above, while payments of diamonds and flowers test the balance before they
 * subtract. Sales also add to today's income, which the day's comparison later moves into
 * yesterday's. Nothing here writes the wallet's save file; callers do that through Update_ESdata.
 */
#include "core/data/wallet.hpp"

#include <algorithm>
#include <utility>

#include "core/alerts/alert_numbers.hpp"
#include "core/data/player_prefs.hpp"
#include "core/data/profile_key.hpp"
#include "core/data/read_only_data.hpp"
#include "core/hub/data_manager.hpp"
#include "core/hud/hud_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/sprites/sprite_registry.hpp"
#include "core/text/percentages.hpp"
#include "core/text/string_ex.hpp"
#include "core/text/unit_letters.hpp"
#include "economy/data/item_data.hpp"
#include "economy/data/storage_data.hpp"
#include "economy/trading_day/sales_manager.hpp"
#include "office/data/office_data_component.hpp"
#include "office/quests/quest_ids.hpp"
#include "shop/services/analytics_manager.hpp"

namespace farshore {
namespace {

constexpr int kBountyMultiple = 4;

}  // namespace

void StartingVariableDataComponent::set_NickName(const std::string& nickName) {
  NickName = nickName;
  // load_ESdata reads this preference back and lets it override the name in the save file, so the
  // two agree again at the next load.
  playerPrefsManager::Instance().set_PlayerPrefs_String(tPlayerPrefs::s_NickName, nickName);
  establishProfileKey(nickName + "." + hub().Version);
}

void StartingVariableDataComponent::update_bNoAds(bool isNoAds) {
  NoAds = isNoAds;
  if (UI_FixedManager::Instance().ActiveCheck_MainCategory(screen::kSales)) {
    UI_SalesCategoryManager::Instance().check_WorldSpeedUp_noAds();
  }
}

void StartingVariableDataComponent::update_TradeLicenseLvUP(int itemID) {
  // The level comes from the licence bought, not from adding one to the present level: a licence
  // of level 3 leads to level 4, and the quest is then told 3.
  tradeLicenseLv = hub().itemData->item(itemID).i_LicenseLevel + 1;
  hub().officeData->Quest_Update_AccumulateQuestIndex(quest::kLicenceRaised, tradeLicenseLv - 1);
  AnalyticsEventLogManager::Instance().fb_AnalysticLogEvent(
      StringEx::Concat("lisensLv_Open_", tradeLicenseLv));
}

void StartingVariableDataComponent::changeGold(const BigInt& change) {
  Goods_GoldCoin += change;
  // Taking 80 from 50 leaves 0, not -30, so a caller that must be paid in full has to compare
  // first.
  if (Goods_GoldCoin < 0) Goods_GoldCoin = 0;
  UI_FixedManager::Instance().update_fixedUi_GoldCoin();
}

void StartingVariableDataComponent::add_GoldCoin_UpdateFixedUi_Top(tKingdomTribe t_kingdomTribe,
                                                                   int storageID, int itemAmount) {
  const int itemID = hub().storageData->dic_StorageItemDatas.at(storageID).i_ItemID;
  const BigInt buyMoney = hub().itemData->price(t_kingdomTribe, itemID) * itemAmount;
  // Only this overload counts as today's income; gold from the other two, or from a thief's
  // reward, stays out of the daily comparison.
  Goods_TodayBuyMoney += buyMoney;
  changeGold(buyMoney);
}

void StartingVariableDataComponent::add_GoldCoin_UpdateFixedUi_Top(const BigInt& itemCost,
                                                                   std::uint64_t itemAmount) {
  changeGold(itemCost * itemAmount);
}

void StartingVariableDataComponent::add_GoldCoin_UpdateFixedUi_Top(const BigInt& itemCost) {
  changeGold(itemCost);
}

void StartingVariableDataComponent::abs_GoldCoin_UpdateFixedUi_Top(const BigInt& itemCost,
                                                                   std::uint64_t itemAmount) {
  // The product is negated, not the amount, because negating an unsigned amount would wrap round
  // to a huge positive one.
  changeGold(-(itemCost * itemAmount));
}

bool StartingVariableDataComponent::abs_GoldCoin_CheckPossible(const BigInt& itemCost) {
  if (Goods_GoldCoin < itemCost) {
    raiseAlert(alert::kGoldShort, sprites().gr_icons->dic_bigGoods.at(tGoods::coin));
    return false;
  }
  changeGold(-itemCost);
  return true;
}

BigInt StartingVariableDataComponent::thiefReward() const {
  const auto& rewards = hub().readOnlyData->listByLicenseLv_ThifRewardData;
  // Levels beyond the table earn its last reward: with 5 rows, level 7 reads index 4. Level 0 or
  // an empty table gives index -1, which `at` refuses by throwing.
  const BigInt& reward =
      rewards.at(std::min<std::ptrdiff_t>(tradeLicenseLv, std::ssize(rewards)) - 1);
  return ScalseBounty ? reward * kBountyMultiple : reward;
}

void StartingVariableDataComponent::add_ThiefReward_GoldCoin() { changeGold(thiefReward()); }

void StartingVariableDataComponent::add_Dia_UpdateFixedUi_Top(float diaCount) {
  Goods_RedDia += diaCount;
  UI_FixedManager::Instance().update_fixedUi_Dia();
}

bool StartingVariableDataComponent::abs_Dia_UpdateFixedUi_Top(int diaCount) {
  const auto cost = static_cast<float>(diaCount);
  // A balance equal to the cost is enough; a shorter one is left untouched.
  if (Goods_RedDia < cost) return false;
  add_Dia_UpdateFixedUi_Top(-cost);
  return true;
}

void StartingVariableDataComponent::add_Flower_UpdateFixedUi_Top(int flowerCount) {
  // The sum is made in BigInt because adding to a nearly full int could overflow before it was
  // limited.
  Goods_Flower = saturateToInt32(BigInt(Goods_Flower) + flowerCount);
  UI_FixedManager::Instance().update_fixedUi_Flower();
}

bool StartingVariableDataComponent::abs_Flower_UpdateFixedUi_Top(int flowerCount) {
  if (Goods_Flower < flowerCount) return false;
  add_Flower_UpdateFixedUi_Top(-flowerCount);
  return true;
}

void StartingVariableDataComponent::add_MorvastelDate() {
  ++MorvastelDate;
  UI_SalesCategoryManager::Instance().update_UiElement_MorvastelDate();
}

std::string StartingVariableDataComponent::return_TodayBuyMoney() const {
  return utilClass_GoodsUnitCalculator::calculator_bigintToString_NoPoint_forAbelowDot(
      Goods_TodayBuyMoney);
}

std::string StartingVariableDataComponent::return_TodayYesterDayBuyMoneyComparedPercent() {
  // Both amounts roll over even when no percentage can be given. With 300 today and 200 yesterday,
  // the call leaves 0 and 300, so call it once a day and read return_TodayBuyMoney before it.
  const BigInt today = std::exchange(Goods_TodayBuyMoney, 0);
  const BigInt yesterday = std::exchange(Goods_YesterDayBuyMoney, today);
  if (yesterday == 0) return "- %";
  const int change = utilClass_mathFormularUtil::percentage_Bigint(yesterday, today);
  // A negative change brings its own minus sign; zero is shown as "+0 %".
  return StringEx::Format(change < 0 ? "{0} %" : "+{0} %", change);
}

}  // namespace farshore
