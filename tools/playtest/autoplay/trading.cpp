#include "core/hud/main_screens.hpp"
#include "playtest/autoplay/habits.hpp"
#include "playtest/autoplay/holdings.hpp"

namespace playtest::autoplay {
namespace {

constexpr double kDaysInAnOrder = 0.6;
constexpr double kDaysBetweenPrices = 0.25;
// What goods in storage are worth unsold, as a share of their cost. On their last day it is the
// refund.
constexpr double kWorthKept = 0.9;
constexpr double kWorthOnLastDay = 0.5;
// How much better other goods must pay before a stand is changed.
constexpr double kWorthSwapping = 1.3;

// Goods that a stand could show, and what they would earn there until the prices move.
struct Choice {
  double earnings = 0;
  std::optional<int> entry = {};  // Without one, they have yet to be ordered.
  int itemID = 0;
  double amount = 0;
};

double costOf(int itemID) { return toDouble(catalogue().item(itemID).bigI_BaseCost); }

double room() {
  const class_StorageCount& fill = storage().Goods_StorageCount;
  return toDouble(fill.max_ItemAmount - fill.now_ItemAmount);
}

double mostOrderable(int itemID) { return std::min(room(), std::floor(gold() / costOf(itemID))); }

Choice fromStorage(tKingdomTribe market, const class_StorageItemForm& entry, double goodsADay) {
  const double kept = entry.expirationDate > 1 ? kWorthKept : kWorthOnLastDay;
  const double margin =
      toDouble(catalogue().price(market, entry.i_ItemID)) - kept * toDouble(entry.bigI_BuyCost);
  return {.earnings = margin * goodsADay * kDaysBetweenPrices, .entry = entry.i_storageID};
}

// The markets whose stands are empty share the gold and the room between them.
Choice fromWholesale(tKingdomTribe market, int itemID, double goodsADay, double share) {
  const double amount =
      std::ceil(std::min(goodsADay * kDaysInAnOrder, mostOrderable(itemID) * share));
  const double margin = toDouble(catalogue().price(market, itemID)) - costOf(itemID);
  return {.earnings = std::max(margin, 0.0) * std::min(amount, goodsADay * kDaysBetweenPrices),
          .itemID = itemID,
          .amount = amount};
}

Choice bestChoice(tKingdomTribe market, double goodsADay) {
  double unserved = goodsADay;
  for (const tKingdomTribe other : openMarkets()) {
    if (other != market && !kingdom(other).b_isDisplaying) unserved += demand(other);
  }
  Choice best;
  const auto consider = [&best](const Choice& choice) {
    if (choice.earnings > best.earnings) best = choice;
  };
  for (const auto& [id, entry] : storage().dic_StorageItemDatas) {
    if (entry.expirationDate > 0) consider(fromStorage(market, entry, goodsADay));
  }
  for (const auto& [id, item] : catalogue().dic_ItemInfoDatas) {
    if (item.t_PanelType == tItemPanelType::item && item.canBeOrderedAt(wallet().tradeLicenseLv))
      consider(fromWholesale(market, id, goodsADay, goodsADay / unserved));
  }
  return best;
}

// Gives the new storage entry.
int order(Hands& hands, tKingdomTribe market, const Choice& choice) {
  const int entry = storage().storageID_accumulateCount;
  hands.goTo(screen::kWholesale);
  hands.tap("Wholesale/Item{}/Order", choice.itemID);
  hands.tap("OrderSheet/Trend/Order");
  hands.tap("Markets/{}", enumName(market));
  hands.tap("Markets/Next");
  constexpr double kOneNotch = 0.001;
  hands.dragSlider("Calculator/Slider", choice.amount / mostOrderable(choice.itemID) + kOneNotch);
  hands.tap("Calculator/Buy");
  return entry;
}

// The day runs until storage is open, so another stand may sell the entry out first.
void display(Hands& hands, tKingdomTribe market, int entry) {
  hands.goTo(screen::kSales);
  hands.snatch(fmt::format("Stands/{}/Stop", enumName(market)));
  hands.tap("Stands/{}/Display", enumName(market));
  hands.dismissPrompts();
  if (storage().dic_StorageItemDatas.contains(entry)) {
    hands.tap("Storage/Entry{}/Display", entry);
  } else {
    hands.tap("Storage/Close");
  }
}

}  // namespace

void stockStand(Hands& hands, Diary& diary, tKingdomTribe market) {
  const double goodsADay = demand(market);
  if (goodsADay == 0) return;
  const Choice best = bestChoice(market, goodsADay);
  if (kingdom(market).b_isDisplaying) {
    const auto& shown = storage().dic_StorageItemDatas.at(kingdom(market).storageID);
    if (best.earnings <= kWorthSwapping * fromStorage(market, shown, goodsADay).earnings) return;
  }
  if (best.earnings == 0) {
    hands.snatch(fmt::format("Stands/{}/Stop", enumName(market)));
  } else if (best.entry) {
    display(hands, market, *best.entry);
  } else {
    display(hands, market, order(hands, market, best));
    Diary::note(diary.firsts, "order", today());
  }
}

void disposeOfExpiredGoods(Hands& hands) {
  std::vector<int> expired;
  for (const auto& [id, entry] : storage().dic_StorageItemDatas) {
    if (entry.expirationDate <= 0) expired.push_back(id);
  }
  if (expired.empty()) return;
  hands.tap("TopBar/Storage");
  hands.dismissPrompts();
  for (const int entry : expired) {
    hands.tap("Storage/Entry{}/Dispose", entry);
    hands.tap("Disposal/Confirm");
  }
  hands.tap("Storage/Close");
}

}  // namespace playtest::autoplay
