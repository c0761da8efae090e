/*
 * Finds the one pairing of relic and store that adds the most goods a day, then buys and places
 * that relic through the screens if the flowers suffice. The search also admits relics beyond the
 * purse, so a dear but better one holds back all spending until it can be paid for. One call buys
 * one relic at most.
 */
#include "core/hud/main_screens.hpp"
#include "playtest/autoplay/habits.hpp"
#include "playtest/autoplay/holdings.hpp"

namespace playtest::autoplay {
namespace {

// The dearest relic that is saved up for, in flowers for each store that the player has.
constexpr int kFlowersAStore = 3;

double gainFrom(const class_FarshoreRelic_infoDataForm& relic, const class_StoreDataForm& store) {
  Service service = Service::of(store);
  for (const auto& [buff, size] : relic.list_Buff) {
    if (buff == tBuff::buyAmount) service.amount += size;
    if (buff == tBuff::tradeSpeed) service.seconds -= size;
    if (buff == tBuff::coolLuck) service.charm += size;
  }
  return service.goodsADay() - Service::of(store).goodsADay();
}

void buyAndPlace(Hands& hands, int relic, const class_StoreDataForm& store) {
  hands.goTo(screen::kWholesale);
  hands.tap("Wholesale/RelicsTab");
  hands.tap("RelicCatalogue/Relic{}/Price", relic);
  hands.tap("RelicOrderSheet/Buy");
  if (hands.sees("RelicOrderSheet")) hands.tap("RelicOrderSheet/Close");
  hands.openStore(store.storeID);
  hands.tap("StorePage/Relic{}/Add", store.list_FSrelic.size());
  hands.tap("RelicList/Relic{}/Select", relic);
  hands.closeTown();
}

}  // namespace

void furnishStores(Hands& hands) {
  const auto stores = openStores();
  // With 5 flowers and 4 stores the budget is max(5, 3 * 4) = 12. A relic for 10 can then win the
  // search, and nothing is bought until 10 flowers are there.
  const int budget =
      std::max(wallet().Goods_Flower, kFlowersAStore * static_cast<int>(stores.size()));
  double bestGain = 0;
  int bestRelic = 0;
  const class_StoreDataForm* bestStore = nullptr;
  for (const auto& [id, relic] : catalogue().dic_FSrelicItem_infoData) {
    for (const class_StoreDataForm* each : stores) {
      const bool fits = relic.flowerCost <= budget && each->list_FSrelic.size() < kRelicsPerStore;
      const double gain = fits ? gainFrom(relic, *each) : 0;
      // The gain must exceed 0 at first, so bestStore stays null when no relic helps.
      if (gain > bestGain) std::tie(bestGain, bestRelic, bestStore) = std::tuple(gain, id, each);
    }
  }
  if (bestStore &&
      catalogue().dic_FSrelicItem_infoData.at(bestRelic).flowerCost <= wallet().Goods_Flower) {
    buyAndPlace(hands, bestRelic, *bestStore);
  }
}

}  // namespace playtest::autoplay
