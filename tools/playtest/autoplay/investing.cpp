/*
 * Lists what gold can buy now, rates each offer by the extra goods it sells in a day, and buys at
 * most one per call. allOffers() gathers licences, visas, new stores, upgrades and facilities,
 * each with a price, a gain and a function that taps the purchase through. invest() then orders
 * them by the days until they have paid for themselves and holds back the gold needed for stock.
 * The offers are built afresh on each call, because a purchase changes the figures behind the
 * others.
 */
#include "clerks/data/clerk_data.hpp"
#include "core/data/read_only_data.hpp"
#include "core/hub/data_manager.hpp"
#include "core/hud/main_screens.hpp"
#include "core/shortcuts.hpp"
#include "kingdom/data/store_levels.hpp"
#include "playtest/autoplay/habits.hpp"
#include "playtest/autoplay/holdings.hpp"

namespace playtest::autoplay {
namespace {

constexpr double kUsualMargin = 0.6;  // Of the cost of the cheapest good of a level.
constexpr double kDaysOfStockKept = 0.6;
// A treat costs no more than these days' income, and pays for itself within these many days.
constexpr double kTreatDays = 0.5;
constexpr double kTreatPaybackDays = 60;
// The levels at which a new store is pictured, since the first few come cheap.
constexpr int kSettledLevel = 4;

// Something that gold buys, and by how many goods of today's best level it raises a day's sales.
struct Offer {
  double price = 0;
  // HUGE_VAL stands for a gain beyond comparison and makes the payback time zero.
  double gain = 0;
  // Empty in what newStore() returns; whoever puts such an offer on the list must fill it in.
  std::function<void(Hands&, Diary&)> buy;
  double followingCosts = 0;  // Still to be paid before the gain comes.
};
using Offers = std::vector<Offer>;

// Nothing for a level that has no goods.
double cheapestGoodOf(int level) {
  // The first match is returned without comparing prices, which relies on the catalogue listing
  // the cheapest good of a level first.
  for (const auto& [id, item] : catalogue().dic_ItemInfoDatas) {
    if (item.t_PanelType == tItemPanelType::item && item.i_LicenseLevel == level)
      return toDouble(item.bigI_BaseCost);
  }
  return 0;
}

// The licence level names the licence to buy next, so the best goods on sale are one level below:
// at 4 they are those of level 3. The floor of 1 gives a price to reckon with before the first
// licence.
double bestGood() { return cheapestGoodOf(std::max(wallet().tradeLicenseLv - 1, 1)); }

double levelPrice(tKingdomTribe tribe, int district, int level) {
  return toDouble(storeLevel(tribe, district, level).bI_Cost);
}

// Applies only the difference between the two levels, so whatever else shapes the store's present
// figures is kept. If the level tables say 6 and 5 seconds, a store that now takes 4 is reckoned
// at 3.
Service relevelled(const class_StoreDataForm& store, const Class_StoreLvData& to) {
  const auto& from = storeLevel(store.t_KingdomTribe, store.districtNum, store.storeLvID);
  Service service = Service::of(store);
  service.seconds += to.storeSpeed - from.storeSpeed;
  // Half the change of both ends is the change of the average: from 1 to 3 goods up to 2 to 4
  // makes (6 - 4) / 2 = 1.
  service.amount += (to.iStorePurchaeQuantityMini + to.iStorePurchaseQuantityMax -
                     from.iStorePurchaeQuantityMini - from.iStorePurchaseQuantityMax) /
                    2.0;
  return service;
}

// A new store, with staff like those of the store that sells least.
Offer newStore(tKingdomTribe tribe, int district) {
  // The gain starts at infinity so that the first store compared replaces it. With no store open
  // it stays there, which puts the first store ahead of ordinary offers.
  Offer offer{.price = levelPrice(tribe, district, 1), .gain = HUGE_VAL, .buy = {}};
  for (const class_StoreDataForm* like : openStores()) {
    const Service service = relevelled(*like, storeLevel(tribe, district, kSettledLevel));
    offer.gain = std::min(offer.gain, service.goodsADay());
  }
  // The gain is reckoned at the settled level, so the upgrades on the way there have to be counted
  // as costs too.
  for (int level = 2; level <= kSettledLevel; ++level)
    offer.followingCosts += levelPrice(tribe, district, level);
  return offer;
}

void addLicence(Offers& offers) {
  const int level = wallet().tradeLicenseLv;
  for (const auto& [id, item] : catalogue().dic_ItemInfoDatas) {
    if (!item.isLicence() || item.i_LicenseLevel != level) continue;
    // Without the first there is nothing to sell at all.
    const double growth = level == 1 ? HUGE_VAL : cheapestGoodOf(level) / bestGood() - 1;
    offers.push_back({toDouble(item.bigI_BaseCost), std::max(demand(), 1.0) * growth,
                      [level, itemID = id](Hands& hands, Diary& diary) {
                        hands.goTo(screen::kWholesale);
                        hands.tap("Wholesale/Item{}/Order", itemID);
                        hands.tap("OrderSheet/Trend/Order");
                        hands.tap("Markets/human");
                        hands.tap("Markets/Next");
                        hands.tap("PurchaseReward/Receive");
                        Diary::note(diary.milestones, fmt::format("licence{}", level), today());
                      }});
  }
}

void buyVisa(Hands& hands, Diary& diary, tKingdomTribe tribe, int district) {
  const std::string name(enumName(tribe));
  hands.goTo(screen::kSales);
  // The next district is reached from the last open one: for index 2 the view turns to index 1,
  // and "Next" leads to the visa. The first district of a kingdom has a button of its own.
  if (district > 0) hands.turnTo(tribe, district - 1);
  hands.tap("Stands/{}/{}", name, district > 0 ? "Next" : "BuyVisa");
  hands.tap("VisaPanel/Buy");
  hands.tap("PurchaseReward/Receive");
  if (district == 0) Diary::note(diary.milestones, name, today());
  Diary::note(diary.districts, name + std::to_string(district + 1), today());
}

void addVisa(Offers& offers, tKingdomTribe tribe) {
  // The number of open districts is also the index of the next one to open.
  const int district = districtsOpen(tribe);
  if (district == kingdom(tribe).districtCount) return;
  const int visa = catalogue().dic_VisaIntemInfoID.at(tribe).at(district);
  const Offer each = newStore(tribe, district);
  // A visa sells nothing by itself. Its gain is that of a district full of new stores, and their
  // prices and upgrades are the costs that follow.
  offers.push_back({toDouble(catalogue().item(visa).bigI_BaseCost), kStoresPerDistrict * each.gain,
                    [=](Hands& hands, Diary& diary) { buyVisa(hands, diary, tribe, district); },
                    kStoresPerDistrict * (each.price + each.followingCosts)});
}

auto tapInTown(tKingdomTribe tribe, int district, const std::string& button) {
  // Captures by copy, since the button's name is often a temporary that is gone before the offer
  // is bought.
  return [=](Hands& hands, Diary& /*diary*/) {
    hands.openTown(tribe, district);
    hands.tap("TownPanel/{}", button);
    hands.closeTown();
  };
}

void addUpgrade(Offers& offers, const class_StoreDataForm& store) {
  if (store.storeLvID == topStoreLevel(store.t_KingdomTribe, store.districtNum)) return;
  const auto& next = storeLevel(store.t_KingdomTribe, store.districtNum, store.storeLvID + 1);
  offers.push_back({toDouble(next.bI_Cost),
                    relevelled(store, next).goodsADay() - Service::of(store).goodsADay(),
                    [id = store.storeID](Hands& hands, Diary& /*diary*/) {
                      hands.openStore(id);
                      hands.tap("StorePage/Upgrade");
                      hands.closeTown();
                    }});
}

void addFacilities(Offers& offers, tKingdomTribe tribe, int district, double goodsForOneCharm) {
  const KingdomDataComponent& kingdoms = *hub().kingdomData;
  for (const auto& [facility, level] : kingdom(tribe).list_KingdomDistrict[district].dic_PropLv) {
    // A level equal to the number of levels is the highest, so there is nothing left to raise.
    if (level == std::ssize(kingdoms.facilityLevels(tribe, facility))) continue;
    // Charm works on the whole district: 2 points more, at 1.5 goods for each point, count as 3
    // goods a day.
    const double charm = kingdoms.likeAbilityOf(tribe, facility, level + 1) -
                         kingdoms.likeAbilityOf(tribe, facility, level);
    offers.push_back({toDouble(kingdoms.calcurate_propCost(tribe, facility, district, level)),
                      charm * goodsForOneCharm,
                      tapInTown(tribe, district, fmt::format("{}/Raise", enumName(facility)))});
  }
}

// Open or not; a district may have fewer than three.
int storesIn(tKingdomTribe tribe, int district) {
  int count = 0;
  for (const auto& [id, each] : hub().storeDataComponent->dic_myStoreData) {
    count += each.t_KingdomTribe == tribe && each.districtNum == district;
  }
  return count;
}

void addDistrict(Offers& offers, tKingdomTribe tribe, int district, bool hasSpareClerk) {
  int plots = 0;
  double goodsForOneCharm = 0;
  for (const class_StoreDataForm* each : openStores()) {
    if (each->t_KingdomTribe != tribe || each->districtNum != district) continue;
    ++plots;
    addUpgrade(offers, *each);
    Service charmed = Service::of(*each);
    // Tries out one more point of charm. A store already at the highest charm adds nothing, and if
    // that holds for all of them the facilities drop out of the list.
    charmed.charm += 1;
    goodsForOneCharm += charmed.goodsADay() - Service::of(*each).goodsADay();
  }
  addFacilities(offers, tribe, district, goodsForOneCharm);
  // `plots` counts the open stores, so it also points to the next free plot: with two open, the
  // third is bought, which has the letter C. This relies on plots being filled in order of their
  // letters.
  if (plots == storesIn(tribe, district) || !hasSpareClerk) return;
  offers.push_back(newStore(tribe, district));
  offers.back().buy =
      tapInTown(tribe, district, fmt::format("Plot{}/BuyStore", plotLetterOf(plots)));
}

Offers allOffers() {
  Offers offers;
  addLicence(offers);
  // A new store needs someone to staff it, so new stores and visas are offered only while there
  // are more clerks than open stores.
  const bool hasSpareClerk = hub().clerkData->dic_MyClerk.size() > openStores().size();
  for (const tKingdomTribe tribe : kKingdoms) {
    if (hasSpareClerk) addVisa(offers, tribe);
    for (int district = 0; district < districtsOpen(tribe); ++district)
      addDistrict(offers, tribe, district, hasSpareClerk);
  }
  // The payback divides by the gain, so a gain of zero or less must not reach the sorting.
  std::erase_if(offers, [](const Offer& offer) { return offer.gain <= 0; });
  return offers;
}

// The gold that is not needed to keep the stands stocked.
double spareGold() {
  // Before the first licence there are no goods to keep in stock.
  if (wallet().tradeLicenseLv == 1) return gold();
  const double stock = toDouble(storage().return_NomalProductPropertyValue()[0]);
  // With a demand of 100 and a best good at 10, stock worth 600 is wanted; if 200 is there, 400 is
  // held back. The result is negative when the gold falls short of that, and then nothing with a
  // price can be bought.
  return gold() - std::max(0.0, kDaysOfStockKept * demand() * bestGood() - stock);
}

}  // namespace

// The goal is what will have paid for itself soonest, counting the days of saving up for it.
bool invest(Hands& hands, Diary& diary, bool mayTreat) {
  Offers offers = allOffers();
  const double spare = spareGold();
  const double profitEach = kUsualMargin * bestGood();
  const double income = demand() * profitEach + toDouble(wallet().thiefReward());
  const auto payback = [&](const Offer& offer) {
    // In days: 600 gold for 5 more goods a day at a profit of 10 each takes 12.
    return (offer.price + offer.followingCosts) / (offer.gain * profitEach);
  };
  std::ranges::stable_sort(offers, {}, [&](const Offer& offer) {
    // Adds the days of saving up: with 200 to spare and an income of 100, a price of 600 means 4
    // days of waiting before the payback begins. The stable sort leaves equal offers in the order
    // of allOffers(), licences first.
    return std::max(0.0, offer.price - spare) / income + payback(offer);
  });
  for (const Offer& offer : offers) {
    // Compares addresses, which works because the loop takes each offer by reference. An
    // affordable goal is bought in the first round, so treats are reached only while saving up for
    // it.
    const bool isGoal = &offer == &offers.front();
    const bool isTreat = mayTreat && wallet().tradeLicenseLv > 1 &&
                         offer.price <= kTreatDays * income && payback(offer) <= kTreatPaybackDays;
    if (offer.price > spare || !(isGoal || isTreat)) continue;
    offer.buy(hands, diary);
    hands.dismissPrompts();
    return true;
  }
  return false;
}

}  // namespace playtest::autoplay
