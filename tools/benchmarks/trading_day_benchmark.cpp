#include <benchmark/benchmark.h>

#include "core/data/game_clock.hpp"
#include "core/data/tuning.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "economy/data/storage_data.hpp"
#include "economy/trading_day/sales_manager.hpp"
#include "platform/support/asset_directory.hpp"
#include "playtest/built_out_game.hpp"
#include "playtest/temp_dir.hpp"

namespace farshore {
namespace {

constexpr int kStoresOfADistrictInEachKingdom = 9;

// Whole days, with their reports and saves, of a game in which all open stores are busy. Nothing is
// drawn. "timesRealTime" should stay above 300 and "perStore" should not grow with the stores;
// "unitsPerDay" shows that they really trade.
void BuiltOutTradingDay(benchmark::State& state) {
  const tables::TableStore tables(assetDirectory() / "tables");
  const auto stores = static_cast<int>(state.range(1));
  const TempDir profile;
  const playtest::Setup setup = playtest::shippedSetup(profile.path());
  playtest::saveBuiltOutGame(setup, stores / kStoresOfADistrictInEachKingdom);
  playtest::HeadlessGame game(setup);
  game.start();
  if (state.range(0) == 2) hub().timeData->Active_WorldTimerSpeedUp_Ingame();

  StorageDataComponent& storage = *hub().storageData;
  const auto restock = playtest::rememberStock();
  const class_StorageCount fill = storage.Goods_StorageCount;
  const double opening = game.clock.monotonicSeconds();
  double unitsSold = 0;
  for ([[maybe_unused]] auto _ : state) {
    while (Singletone::Instance().isNotPause) game.step();
    unitsSold += toDouble(fill.now_ItemAmount - storage.Goods_StorageCount.now_ItemAmount);
    restock();
    UI_SalesCategoryManager::Instance().set_SalesNewDayStart();
  }
  state.counters["timesRealTime"] = {game.clock.monotonicSeconds() - opening,
                                     benchmark::Counter::kIsRate};
  state.counters["perStore"] = {
      static_cast<double>(stores),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
  state.counters["unitsPerDay"] = {unitsSold, benchmark::Counter::kAvgIterations};
}
BENCHMARK(BuiltOutTradingDay)
    ->ArgNames({"worldSpeed", "stores"})
    ->ArgsProduct({{1}, {9, 18, 27, 36}})
    ->Args({2, 36})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace farshore
