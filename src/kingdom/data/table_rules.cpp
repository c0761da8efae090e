#include "kingdom/data/table_rules.hpp"

#include <fmt/core.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "core/text/place_names.hpp"
#include "kingdom/data/store_record.hpp"
#include "kingdom/data/table_rules_parts.hpp"
#include "platform/support/enum_names.hpp"
#include "tables/core_and_simulation/goods_tables.hpp"
#include "tables/core_and_simulation/kingdom_tables.hpp"
#include "tables/cost.hpp"
#include "tables/rules.hpp"

namespace farshore {

using tables::atLeast;
using tables::CellError;
using tables::TableError;
using tables::within;

namespace {

// A guest wants this many goods at most, before the additions of clerks and relics. The wanted
// amount is drawn up to one more than the most with those additions, and the store page adds the
// difference between two levels to it: a million leaves those sums far from 32-bit overflow.
constexpr int kMostGoodsWanted = 1'000'000;
// Every guest of a kingdom has a body, made at launch: a thousand of each tribe is made in a
// moment, while the count that a whole number allows would never be.
constexpr int kMostGuestsOfATribe = 1'000;

// The rows of a district of StoreLv are its levels from 1, in row order.
StoreLevels checkStoreLevels() {
  StoreLevels levels;
  D_StoreLv::readRows([&](const D_StoreLv& row) {
    const tKingdomTribe tribe = row.f_tKingdomTribe();
    std::vector<int>& districts = levels[tribe];
    const int district = row.f_districtNum();
    if (district < 0 || district > std::ssize(districts)) {
      throw CellError(fmt::format("{} skips a district", district));
    }
    if (district == std::ssize(districts)) districts.push_back(0);
    const int level = ++districts[district];
    if (const int number = row.f_iStoreLv(); number != level) {
      throw CellError(fmt::format(
          "{} must be {}: the rows of district {} of the {} kingdom are its levels 1, 2, 3 and on, "
          "in row order",
          number, level, district, enumName(tribe)));
    }
    const int fewest = within(row.f_iStorePurchaseQuantityMini(), 0, kMostGoodsWanted);
    const int most = within(row.f_iStorePurchaseQuantityMax(), 0, kMostGoodsWanted);
    if (most < fewest) {
      throw CellError(
          fmt::format("{} is below {}, the fewest goods that a guest wants here", most, fewest));
    }
    parseCostOfZeroOrMore(row.f_iCost());
  });
  return levels;
}

std::string kingdomNamed(tKingdomTribe tribe) {
  return fmt::format("the {} kingdom", enumName(tribe));
}

int visaCount(tKingdomTribe tribe) {
  int count = 0;
  D_visaInfo::readRows([&](const D_visaInfo& row) { count += row.f_tKingdomTribe() == tribe; });
  return count;
}

void checkPopulations() {
  tables::FirstLines<tKingdomTribe> kingdoms;
  D_KingdomTribePopulation::readRows([&](const D_KingdomTribePopulation& row) {
    within(row.f_iHuman(), 0, kMostGuestsOfATribe);
    within(row.f_iElf(), 0, kMostGuestsOfATribe);
    within(row.f_iOrc(), 0, kMostGuestsOfATribe);
    const tKingdomTribe tribe = row.f_tKingdomTribe();
    kingdoms.note(row, tribe, kingdomNamed(tribe));
  });
}

void checkVisas() {
  std::set<int> articles;
  D_ItemInfo::readRows([&](const D_ItemInfo& row) { articles.insert(row.f_iID()); });
  D_visaInfo::readRows([&](const D_visaInfo& row) {
    const int article = row.f_iID();
    if (!articles.contains(article)) {
      throw CellError(fmt::format("there is no article {} to sell as the visa", article));
    }
  });
}

// Every district of a kingdom has its store levels and its visa, district 0 included, and its
// streets have their guests.
void requireCovered(tKingdomTribe tribe, int districtCount, const StoreLevels& levels) {
  if (districtCount < 1) {
    throw CellError(fmt::format("the {} kingdom has no districts", enumName(tribe)));
  }
  const bool peopled =
      D_KingdomTribePopulation::FindEntity([&](const D_KingdomTribePopulation& row) {
        return row.f_tKingdomTribe() == tribe;
      }).has_value();
  if (!peopled) {
    throw CellError(fmt::format("{} has no row of the {} kingdom",
                                tables::fileOf<D_KingdomTribePopulation>(), enumName(tribe)));
  }
  const auto leveled = levels.contains(tribe) ? std::ssize(levels.at(tribe)) : 0;
  if (districtCount > leveled) {
    throw CellError(
        fmt::format("the {} kingdom has {} districts, and {} gives {} of them store levels",
                    enumName(tribe), districtCount, tables::fileOf<D_StoreLv>(), leveled));
  }
  const int visas = visaCount(tribe);
  if (districtCount > visas) {
    throw CellError(fmt::format("the {} kingdom has {} districts, and {} gives {} of them visas",
                                enumName(tribe), districtCount, tables::fileOf<D_visaInfo>(),
                                visas));
  }
}

// The three kingdoms, each once; the sales screen stacks them in row order.
Districts checkKingdoms(const StoreLevels& levels) {
  Districts districts;
  tables::FirstLines<tKingdomTribe> kingdoms;
  D_KindomOpen::readRows([&](const D_KindomOpen& row) {
    const tKingdomTribe tribe = row.f_tKingdomTribe();
    if (std::ranges::find(kKingdoms, tribe) == kKingdoms.end()) {
      throw CellError(
          fmt::format("{} is no kingdom: the kingdoms are human, elf and orc", enumName(tribe)));
    }
    kingdoms.note(row, tribe, kingdomNamed(tribe));
    // A new game trades in the human kingdom from its first day, and never asks a visa for it.
    if (tribe == tKingdomTribe::human && row.f_tActiveCheck() != tActiveCheck::unlock) {
      throw CellError(fmt::format(
          "the human kingdom is where a new game trades from its first day, so it is {}, not {}; "
          "only the elves and the orcs ask for a visa",
          enumName(tActiveCheck::unlock), enumName(row.f_tActiveCheck())));
    }
    const int count = row.f_districCount();
    requireCovered(tribe, count, levels);
    districts[tribe] = count;
  });
  for (const tKingdomTribe tribe : kKingdoms) {
    if (districts.contains(tribe)) continue;
    throw TableError(fmt::format("{} has no row of the {} kingdom",
                                 D_KindomOpen::MetaDefault().file(), enumName(tribe)));
  }
  return districts;
}

// Within a district the stores stand in row order on plots A, B and C, and their ids rise and end
// in the plot's digit: the town panel letters them by their rows, the street places them by their
// ids, and the notices name them by their last digit.
void checkStartingStores(const Districts& districts, const StoreLevels& levels) {
  std::map<std::pair<tKingdomTribe, int>, std::vector<int>> storesOf;
  D_StartingStore::readRows([&](const D_StartingStore& row) {
    const tKingdomTribe tribe = row.f_tKingdomTribe();
    if (!districts.contains(tribe)) {
      throw CellError(
          fmt::format("{} has no {} kingdom", tables::fileOf<D_KindomOpen>(), enumName(tribe)));
    }
    const int district = row.f_districtNum();
    if (district < 0 || district >= districts.at(tribe)) {
      throw CellError(fmt::format("the {} kingdom has no district {}", enumName(tribe), district));
    }
    std::vector<int>& stores = storesOf[{tribe, district}];
    if (std::ssize(stores) == kStoresPerDistrict) {
      throw CellError(fmt::format("district {} of the {} kingdom has {} stores already", district,
                                  enumName(tribe), kStoresPerDistrict));
    }
    const auto plot = static_cast<int>(stores.size());
    const int id = atLeast(row.f_iID(), 1);
    if (plotOfStore(id) != plot) {
      throw CellError(fmt::format(
          "{} stands on plot {}, as store {} of district {} of the {} kingdom in row order: its id "
          "must end in {}",
          id, plotLetter(plot), plot + 1, district, enumName(tribe), plot));
    }
    if (!stores.empty() && id <= stores.back()) {
      throw CellError(
          fmt::format("{} must be above {}, the id of the store before it", id, stores.back()));
    }
    stores.push_back(id);
    const int level = row.f_iStoreLvID();
    if (level < 1 || level > levels.at(tribe).at(district)) {
      throw CellError(fmt::format("district {} of the {} kingdom has no store level {}", district,
                                  enumName(tribe), level));
    }
  });
  tables::requireRows<D_StartingStore>();
  tables::requireUniqueKeys<D_StartingStore>(&D_StartingStore::f_iID);
}

}  // namespace

void checkKingdomTables() {
  const StoreLevels levels = checkStoreLevels();
  checkPopulations();
  checkVisas();
  const Districts districts = checkKingdoms(levels);
  checkFacilities(districts, levels);
  checkStartingStores(districts, levels);
  checkStreetFinds();
}

}  // namespace farshore
