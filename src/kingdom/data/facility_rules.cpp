// The rules of PropData and PropSaveLv, part of checkKingdomTables.

#include <fmt/core.h>

#include <array>
#include <map>
#include <utility>

#include "kingdom/data/table_rules_parts.hpp"
#include "platform/support/enum_names.hpp"
#include "tables/core_and_simulation/kingdom_tables.hpp"
#include "tables/rules.hpp"

namespace farshore {

using tables::CellError;
using tables::TableError;

namespace {

// A facility's price is a store level's cost times its cost factor in whole tenths: a thousand
// keeps those tenths far inside a 32-bit whole number.
constexpr float kMostCostScale = 1'000;
// A district's like-ability is the sum of its facilities' and stops at 99 in its stores; the town
// panel shows each level's in full, which seven digits fit.
constexpr int kMostLikeAbility = 1'000'000;

constexpr std::array kFacilities{tKingdomProp::landscape, tKingdomProp::floor,
                                 tKingdomProp::fence,     tKingdomProp::kindSign,
                                 tKingdomProp::lamp,      tKingdomProp::landMark};

// By kingdom and facility: the highest level.
using FacilityLevels = std::map<std::pair<tKingdomTribe, tKingdomProp>, int>;

// A facility level is priced as a store level of the district it stands in, in every district.
void requirePriceLevel(tKingdomTribe tribe, int level, const StoreLevels& levels) {
  const auto found = levels.find(tribe);
  if (found == levels.end()) return;
  for (int district = 0; district < std::ssize(found->second); ++district) {
    if (level < 1 || level > found->second[district]) {
      throw CellError(fmt::format("district {} of the {} kingdom has no store level {}", district,
                                  enumName(tribe), level));
    }
  }
}

// The rows of a kingdom's facility are its levels from 1, in row order; they need not stand
// together.
FacilityLevels checkFacilityLevels(const StoreLevels& levels) {
  FacilityLevels counts;
  D_PropData::readRows([&](const D_PropData& row) {
    const tKingdomTribe tribe = row.f_tKingdomTribe();
    const tKingdomProp prop = row.f_tKingdomProp();
    const int level = ++counts[{tribe, prop}];
    if (const int number = row.f_Lv(); number != level) {
      throw CellError(fmt::format(
          "{} must be {}: the rows of the {} of the {} kingdom are its levels 1, 2, 3 and on, in "
          "row order",
          number, level, enumName(prop), enumName(tribe)));
    }
    requirePriceLevel(tribe, row.f_StartCostAsStoreLv(), levels);
    tables::within(row.f_costScale(), 0.0F, kMostCostScale);
    tables::within(row.f_PersuadePercent(), 0, kMostLikeAbility);
  });
  return counts;
}

// Every kingdom has each facility, and the landscapes of all are drawn for as many levels as the
// human kingdom's has.
void requireEveryFacility(const Districts& districts, const FacilityLevels& counts) {
  for (const auto& [tribe, count] : districts) {
    for (const tKingdomProp prop : kFacilities) {
      if (counts.contains({tribe, prop})) continue;
      throw TableError(fmt::format("{} has no row of the {} of the {} kingdom",
                                   D_PropData::MetaDefault().file(), enumName(prop),
                                   enumName(tribe)));
    }
  }
  const int landscapes = counts.at({tKingdomTribe::human, tKingdomProp::landscape});
  D_PropData::readRows([&](const D_PropData& row) {
    if (row.f_tKingdomProp() != tKingdomProp::landscape ||
        !districts.contains(row.f_tKingdomTribe()))
      return;
    if (row.f_Lv() <= landscapes) return;
    throw CellError(fmt::format(
        "the human kingdom's landscape has {} levels, and no other kingdom's landscape may have "
        "more",
        landscapes));
  });
}

void checkStartingFacilities(const Districts& districts, const FacilityLevels& counts) {
  tables::FirstLines<std::pair<tKingdomTribe, tKingdomProp>> facilities;
  D_PropSaveLv::readRows([&](const D_PropSaveLv& row) {
    const tKingdomTribe tribe = row.f_tKingdomTribe();
    if (!districts.contains(tribe)) {
      throw CellError(
          fmt::format("{} has no {} kingdom", tables::fileOf<D_KindomOpen>(), enumName(tribe)));
    }
    const tKingdomProp prop = row.f_tKingdomProp();
    if (prop == tKingdomProp::Max) throw CellError("Max is no facility");
    facilities.note(row, {tribe, prop},
                    fmt::format("the {} of the {} kingdom", enumName(prop), enumName(tribe)));
    const int level = row.f_Lv();
    if (level < 0 || level > counts.at({tribe, prop})) {
      throw CellError(fmt::format("the {} of the {} kingdom has no level {}", enumName(prop),
                                  enumName(tribe), level));
    }
  });
  for (const auto& [tribe, count] : districts) {
    for (const tKingdomProp prop : kFacilities) {
      if (facilities.contains({tribe, prop})) continue;
      throw TableError(fmt::format("{} has no row of the {} of the {} kingdom",
                                   D_PropSaveLv::MetaDefault().file(), enumName(prop),
                                   enumName(tribe)));
    }
  }
}

}  // namespace

void checkFacilities(const Districts& districts, const StoreLevels& levels) {
  const FacilityLevels counts = checkFacilityLevels(levels);
  requireEveryFacility(districts, counts);
  checkStartingFacilities(districts, counts);
}

}  // namespace farshore
