/*
 * Carries the common ground of the street tests: short ways to the game's managers and to the
 * human kingdom's first store, and waiting that is measured in game seconds. A test calls start()
 * or startBuiltOut() first, since the accessors reach into the running game, then changes data
 * through the returned references and lets time pass with playUntil.
 */
#pragma once

#include "core/data/game_clock.hpp"
#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "economy/data/storage_data.hpp"
#include "economy/stands/display_stands.hpp"
#include "economy/trading_day/sales_manager.hpp"
#include "kingdom/data/kingdom_data.hpp"
#include "kingdom/data/store_data.hpp"
#include "kingdom/guests/kingdom_simulation.hpp"
#include "kingdom/view/kingdom_manager.hpp"
#include "playtest/built_out_game.hpp"
#include "support/game_fixture.hpp"
#include "support/game_state.hpp"

namespace farshore {

// The sales screen, seen from the street of the human kingdom's first store.
class StreetTest : public GameTest {
 protected:
  static constexpr tKingdomTribe kHuman = tKingdomTribe::human;
  static constexpr int kFirstStore = 100;
  static constexpr int kFirstEntry = 0;

  void startBuiltOut() {
    // The save has to be written before start(), which then loads it.
    playtest::saveBuiltOutGame(setup);
    start();
  }

  static KingdomManager& kingdoms() { return KingdomManager::Instance(); }
  static kingdomComponent& humans() { return *kingdoms().dic_KingdomComponent.at(kHuman); }
  static UI_SalesCategoryManager& sales() { return UI_SalesCategoryManager::Instance(); }
  static class_StoreDataForm& store() {
    return hub().storeDataComponent->dic_myStoreData.at(kFirstStore);
  }
  // Returns a reference into the storage data, so tests can set the amount as well as read it.
  static std::uint64_t& stock() {
    return hub().storageData->dic_StorageItemDatas.at(kFirstEntry).i_ProductAmount;
  }

  static void putGoodsOnStand() {
    sales().Component_DisplayStand->set_DisplayStand_forItemDIsplay(kHuman, kFirstEntry);
  }
  static void page(int side) { kingdoms().swtich_District(kHuman, side); }

  // Goes on into the next day if need be. Returns the seconds that it took.
  double playUntil(const std::function<bool()>& condition, float mostSeconds = 60) {
    const double before = game->clock.monotonicSeconds();
    // The day is renewed before the condition is tested, as guests would otherwise stand still
    // behind the day's report and the wait would run out.
    const auto keepTrading = [&] {
      if (game->isShown("DayEnd")) sales().set_SalesNewDayStart();
      return condition();
    };
    // Throws instead of asserting, because gtest's fatal assertions cannot be used in a function
    // that returns a value.
    if (!game->waitUntil(keepTrading, mostSeconds)) throw playtest::Failure("it never happened");
    return game->clock.monotonicSeconds() - before;
  }
  double playUntilShown(std::string_view name, float mostSeconds = 60) {
    return playUntil([&] { return game->isShown(name); }, mostSeconds);
  }
};

}  // namespace farshore
