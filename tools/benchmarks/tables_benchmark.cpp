/*
 * Times the loading of all tables beside the bare reading of their files, so that the gap between
 * the two is what the store adds. Both cases find the directory before the timed loop starts.
 */
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/support/asset_directory.hpp"
#include "tables/all_tables.hpp"
#include "tables/table_store.hpp"

namespace farshore {
namespace {

// The floor for LoadAllTables: the same bytes, read and thrown away.
void ReadTableFiles(benchmark::State& state) {
  const auto directory = platform::assetDirectory() / "tables";
  for ([[maybe_unused]] auto _ : state) {
    for (const auto* factory : tables::rowFactories()) {
      const std::ifstream file(directory / (std::string(factory->tableName()) + ".tsv"),
                               std::ios::binary);
      std::ostringstream text;
      text << file.rdbuf();
      benchmark::DoNotOptimize(text);
    }
  }
}
BENCHMARK(ReadTableFiles)->Unit(benchmark::kMillisecond);

void LoadAllTables(benchmark::State& state) {
  const auto directory = platform::assetDirectory() / "tables";
  for ([[maybe_unused]] auto _ : state) {
    // The store is built and destroyed inside the loop, so the time includes freeing what it
    // holds.
    tables::TableStore store(directory);
    benchmark::DoNotOptimize(store);
  }
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace farshore
