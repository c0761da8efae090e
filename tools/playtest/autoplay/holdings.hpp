#pragma once

#include <vector>

#include "core/data/wallet.hpp"
#include "economy/data/item_data.hpp"
#include "economy/data/storage_data.hpp"
#include "kingdom/data/kingdom_data.hpp"
#include "kingdom/data/store_data.hpp"

// What the screens tell the player of their business, for reading only, and what they make of it.
namespace playtest::autoplay {

using namespace farshore;

const StartingVariableDataComponent& wallet();
const StorageDataComponent& storage();
const ItemDataComponent& catalogue();
const class_KingdomView_and_DisplayDataForm& kingdom(tKingdomTribe tribe);
const class_StoreDataForm& store(int storeID);

double gold();
int today();  // The first day is day 1.
int districtsOpen(tKingdomTribe tribe);
std::vector<tKingdomTribe> openMarkets();
std::vector<const class_StoreDataForm*> openStores();
int staffOf(const class_StoreDataForm& store);

// How a store serves its line, in a form that can be tried out with a change.
struct Service {
  double seconds = 0;
  double amount = 0;
  double charm = 0;

  static Service of(const class_StoreDataForm& store);
  double goodsADay() const;
};

// The goods that the staffed stores sell in a day, if the stands never run empty.
double demand(tKingdomTribe market);
double demand();

}  // namespace playtest::autoplay
