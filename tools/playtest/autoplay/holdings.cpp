/*
 * Reads the state of the business from the hub and estimates from it how many goods the stores can
 * sell in a day. The estimate starts from a single store's Service, which is a plain copy of its
 * figures, and is summed over the staffed stores of one market or of all. Nothing here changes the
 * game.
 */
#include "playtest/autoplay/holdings.hpp"

#include "core/data/tuning.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "economy/market_margin.hpp"

namespace playtest::autoplay {
namespace {

constexpr double kStepUpSeconds = 0.5;  // For the next guest to reach the counter.

}  // namespace

const StartingVariableDataComponent& wallet() { return *hub().startingVariableIndexData; }
const StorageDataComponent& storage() { return *hub().storageData; }
const ItemDataComponent& catalogue() { return *hub().itemData; }

const class_KingdomView_and_DisplayDataForm& kingdom(tKingdomTribe tribe) {
  return hub().kingdomData->kingdom(tribe);
}

const class_StoreDataForm& store(int storeID) {
  return hub().storeDataComponent->dic_myStoreData.at(storeID);
}

double gold() { return toDouble(wallet().Goods_GoldCoin); }
int today() { return static_cast<int>(wallet().MorvastelDate) + 1; }
int districtsOpen(tKingdomTribe tribe) {
  return hub().kingdomData->return_OpenDistrictCount(tribe);
}

std::vector<tKingdomTribe> openMarkets() {
  std::vector<tKingdomTribe> open;
  std::ranges::copy_if(kKingdoms, std::back_inserter(open), isMarketOpen);
  return open;
}

// The pointers lead into the hub's own store data, so they show later changes and must not be kept
// beyond the life of those entries.
std::vector<const class_StoreDataForm*> openStores() {
  std::vector<const class_StoreDataForm*> open;
  for (const auto& [id, each] : hub().storeDataComponent->dic_myStoreData) {
    if (each.isOpen()) open.push_back(&each);
  }
  return open;
}

int staffOf(const class_StoreDataForm& store) {
  return static_cast<int>(
      std::ranges::count_if(store.arrayClass_StaffData, &es_StaffDataForm::isWorking));
}

Service Service::of(const class_StoreDataForm& store) {
  // The middle of the range stands for an average guest: 1 to 4 goods make 2.5.
  const auto [fewest, most] = store.arrayInt_Mini_Max_guestBuyAmount;
  return {store.f_StoreSpeed, (fewest + most) / 2.0, store.f_LikeAblility};
}

// Works out the time one guest takes and divides the day by it. Limiting seconds and charm here
// lets callers try out values beyond the game's limits, which then bring no further gain.
double Service::goodsADay() const {
  const double sale = std::max<double>(seconds, kShortestSaleSeconds);
  const double charmed = std::min<double>(charm, kHighestLikeAbility) / 100;
  // Charm is a percentage that blends two cases: at 0 a guest takes the full sale and the reaction
  // after it, at 100 half the sale and two trade timers. At 50 the time lies midway.
  const double aGuest = std::lerp(sale + Singletone::f_timer_reaction_afterGuestBuying,
                                  sale / 2 + 2 * Singletone::f_Timer_CollTrade, charmed);
  return amount * Singletone::timer_day_Standard / (aGuest + kStepUpSeconds);
}

double demand(tKingdomTribe market) {
  double goods = 0;
  for (const class_StoreDataForm* each : openStores()) {
    // A store without working staff sells nothing, so it adds nothing to the demand.
    if (each->t_KingdomTribe == market && staffOf(*each) > 0)
      goods += Service::of(*each).goodsADay();
  }
  return goods;
}

double demand() {
  double goods = 0;
  for (const tKingdomTribe market : kKingdoms) goods += demand(market);
  return goods;
}

}  // namespace playtest::autoplay
