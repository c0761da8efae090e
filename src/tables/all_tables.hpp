#pragma once

#include <span>

#include "tables/core_and_simulation/clerk_tables.hpp"
#include "tables/core_and_simulation/goods_tables.hpp"
#include "tables/core_and_simulation/kingdom_tables.hpp"
#include "tables/core_and_simulation/settings_tables.hpp"
#include "tables/core_and_simulation/text_tables.hpp"
#include "tables/progression/message_tables.hpp"
#include "tables/progression/office_tables.hpp"
#include "tables/progression/relic_tables.hpp"
#include "tables/progression/shop_tables.hpp"

namespace farshore::tables {

// One factory for each of the game's tables. A table that is not listed here is not loaded.
std::span<const RowFactory* const> rowFactories();

}  // namespace farshore::tables
