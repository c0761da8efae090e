/*
 * Lays out a kingdom's three plots and passes each store event to the plot concerned. A store's
 * place in the district's list of open stores is the index of its plot. Initilaize_Store refreshes
 * all three plots, while opening, upgrading and clerk changes touch one, and goods changes go to
 * all.
 */
#include "kingdom/scenery/store_plots.hpp"

#include "kingdom/scenery/store_plot.hpp"
#include "kingdom/view/street.hpp"

namespace farshore {
namespace {

// As far right as keeps the last guest of the last line on the screen.
constexpr std::array kPlots{street::point(292, 216), street::point(444, 216),
                            street::point(596, 216)};

}  // namespace

Element StoreControler::build() {
  Scripted<StoreControler> self("Plots");
  return self.with(each(kPlots.size(), [&](int number) {
    // Binding by number keeps the array in the order of kPlots, which the indices passed to the
    // other methods rely on.
    Element plot = storeSkin::build(number).bind(&self->array_storePrefab.at(number));
    plot.node().position = kPlots.at(number);
    return plot;
  }));
}

std::vector<Vec2> StoreControler::initialize_StorePosition(tKingdomTribe /*t_KingdomTribe*/) const {
  std::vector<Vec2> points;
  for (const storeSkin* plot : array_storePrefab) points.push_back(plot->node().worldPosition());
  return points;
}

void StoreControler::Initilaize_Store(tKingdomTribe /*t_KingdomTirbe*/,
                                      const std::vector<int>& list_District_OpenStoreID) {
  for (std::size_t plot = 0; plot < array_storePrefab.size(); ++plot) {
    // With two open stores, plots 0 and 1 are set up and plot 2 is vacated. IDs after the third
    // are not read.
    if (plot < list_District_OpenStoreID.size()) {
      array_storePrefab[plot]->Initialize_StoreSkin(list_District_OpenStoreID[plot]);
    } else {
      array_storePrefab[plot]->vacate();
    }
  }
}

void StoreControler::set_openNewStore(int storeArrayNum, int storeID) {
  array_storePrefab.at(storeArrayNum)->Initialize_StoreSkin(storeID);
}

// Same call as for a new store: Initialize_StoreSkin reads the level afresh, so the store's data
// must hold the new level by now.
void StoreControler::set_upgradeStoreLV(int storeArrayNum, int storeID) {
  array_storePrefab.at(storeArrayNum)->Initialize_StoreSkin(storeID);
}

// Takes the store first and the plot second, the reverse of the two methods above.
void StoreControler::set_updateClerk(int storeID, int lineNum) {
  array_storePrefab.at(lineNum)->set_update_Clerk(storeID);
}

// Empty plots need no check here, since each plot ignores the call when it has no building.
void StoreControler::set_SalesItemSpriteAllStore(int itemID) {
  for (storeSkin* plot : array_storePrefab) plot->set_StoreSalesItem(itemID);
}

void StoreControler::set_inActiveAllSalesItemSprite() {
  for (storeSkin* plot : array_storePrefab) plot->set_InactiveSalesItem();
}

}  // namespace farshore
