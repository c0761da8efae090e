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

// Whole days, with their reports and saves, of a game in which all 36 stores are busy. Nothing is
// drawn. "timesRealTime" should stay above 300; "unitsPerDay" shows that the stores really trade.
void BuiltOutTradingDay(benchmark::State& state) {
  const tables::TableStore tables(assetDirectory() / "tables");
  const TempDir profile;
  const playtest::Setup setup = playtest::shippedSetup(profile.path());
  playtest::saveBuiltOutGame(setup);
  playtest::HeadlessGame game(setup);
  game.start();
  if (state.range(0) == 2) hub().timeData->Active_WorldTimerSpeedUp_Ingame();

  StorageDataComponent& storage = *hub().storageData;
  const auto stock = storage.dic_StorageItemDatas;
  const class_StorageCount fill = storage.Goods_StorageCount;
  const double opening = game.clock.monotonicSeconds();
  double unitsSold = 0;
  for ([[maybe_unused]] auto _ : state) {
    while (Singletone::Instance().isNotPause) game.step();
    unitsSold += toDouble(fill.now_ItemAmount - storage.Goods_StorageCount.now_ItemAmount);
    storage.dic_StorageItemDatas = stock;
    storage.Goods_StorageCount = fill;
    UI_SalesCategoryManager::Instance().set_SalesNewDayStart();
  }
  state.counters["timesRealTime"] = {game.clock.monotonicSeconds() - opening,
                                     benchmark::Counter::kIsRate};
  state.counters["unitsPerDay"] = {unitsSold, benchmark::Counter::kAvgIterations};
}
BENCHMARK(BuiltOutTradingDay)->ArgName("worldSpeed")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace farshore
