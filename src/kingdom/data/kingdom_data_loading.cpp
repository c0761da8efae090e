// How the kingdoms are built from their tables, loaded and saved. The launch has checked the
// tables already (checkKingdomTables).

#include "core/data/read_only_data.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/sprites/sprite_registry.hpp"
#include "kingdom/data/kingdom_data.hpp"
#include "platform/host.hpp"
#include "platform/storage/save_file.hpp"
#include "platform/support/grouping.hpp"
#include "tables/core_and_simulation/kingdom_tables.hpp"

namespace farshore {

namespace {

using SavedKingdoms = OrderedMap<tKingdomTribe, es_KingdomSaveForm>;

}  // namespace

void KingdomDataComponent::check_start_Initialize() {
  // Sets the flag and returns its old value, so a second call ends here and cannot add the table
  // rows twice.
  if (std::exchange(isStartInitialize, true)) return;
  hub().readOnlyData->check_start_Initialize();
  set_KingdomPropLvData();
  Set_KingdomView_and_Display_andAbilityData();
  // The order matters: the tables build the records at their starting levels, the save is checked
  // against them and laid over them, and the totals are added up last, from the levels that came
  // out of it.
  load_ESdata();
  for (const tKingdomTribe tribe : dic_KingdomView_and_DisplayData.keys()) {
    set_PropLikeAbility_Total(tribe);
  }
  sprites().gr_KingdomBg->check_start_Initialize();
}

// Rows are appended as they come, and this alone puts level L at index L - 1. It holds because the
// table check requires each facility's levels to run 1, 2, 3 and on in row order.
void KingdomDataComponent::set_KingdomPropLvData() {
  D_PropData::readRows([&](const D_PropData& row) {
    groupOf(groupOf(dic_KingdomPropLvData, row.f_tKingdomTribe()), row.f_tKingdomProp())
        .push_back({.i_lv = row.f_Lv(),
                    .i_startCostAsStoreLv = row.f_StartCostAsStoreLv(),
                    .f_CostScale = row.f_costScale(),
                    .f_LikeAbilityBuff = static_cast<float>(row.f_PersuadePercent())});
  });
}

void KingdomDataComponent::Set_KingdomView_and_Display_andAbilityData() {
  D_KindomOpen::readRows([&](const D_KindomOpen& row) {
    auto& realm = dic_KingdomView_and_DisplayData.add(row.f_tKingdomTribe(), {});
    realm.t_KingdomTribe = row.f_tKingdomTribe();
    realm.t_ActiveCheck = row.f_tActiveCheck();
    realm.districtCount = row.f_districCount();
  });

  // Gathered first, because each district needs the full set of its kingdom's facilities when it
  // is made.
  OrderedMap<tKingdomTribe, OrderedMap<tKingdomProp, int>> startingLevels;
  D_PropSaveLv::readRows([&](const D_PropSaveLv& row) {
    groupOf(startingLevels, row.f_tKingdomTribe()).add(row.f_tKingdomProp(), row.f_Lv());
  });
  for (const auto& [tribe, levels] : startingLevels) {
    auto& realm = kingdom(tribe);
    for (int number = 0; number < realm.districtCount; ++number) {
      // Only the first district of an open kingdom starts open: with three districts that is open,
      // closed, closed. Each gets its own copy of the levels, so an upgrade in one leaves the
      // others alone.
      realm.list_KingdomDistrict.push_back(
          {.isDistrictOpen = number == 0 && realm.isOpen(), .dic_PropLv = levels});
    }
  }
}

void KingdomDataComponent::load_ESdata() {
  // Set before the first save below, which writes through this pointer.
  ES_KingdomData = &host().saves.open(FileName_KingdomSaveData);
  // Without a file the starting state from the tables is written out at once and stays in use.
  if (!ES_KingdomData->exists()) return save_ESdata();
  // Each kingdom is checked before its record is touched. One that the save doesn't list keeps its
  // state from the tables.
  for (const auto& [tribe, saved] : ES_KingdomData->get<SavedKingdoms>(fKey_Kingdom)) {
    checkSaved(tribe, saved);
    restore(tribe, saved);
  }
}

void KingdomDataComponent::checkSaved(tKingdomTribe tribe, const es_KingdomSaveForm& saved) const {
  const auto require = [&](bool holds, std::string_view problem) {
    if (holds) return;
    throw ES_KingdomData->damaged(fKey_Kingdom,
                                  fmt::format("kingdom {} {}", enumName(tribe), problem));
  };
  const auto* realm = dic_KingdomView_and_DisplayData.find(tribe);
  // Throws on null, so the lines below can use realm freely.
  require(realm != nullptr, "is unknown");
  // More districts or facility levels than the tables give: a damage, or rows taken out of them.
  const auto beyondTheTables = [&](std::string_view problem, std::string_view saved,
                                   std::string_view table, std::string_view lacks) {
    throw ES_KingdomData->beyondTheTables(
        fKey_Kingdom, fmt::format("kingdom {} {}", enumName(tribe), problem),
        {fmt::format("{} of the {} kingdom", saved, enumName(tribe)), std::string(table),
         std::string(lacks)});
  };
  // Districts count from 0, so the table's size is the number of the first one it lacks: with 3 in
  // the table and 4 in the save, the message names district 3.
  if (saved.list_District.size() > realm->list_KingdomDistrict.size()) {
    beyondTheTables("has too many districts",
                    fmt::format("district {}", realm->list_KingdomDistrict.size()),
                    D_KindomOpen::MetaDefault().file(), "counts no");
  }
  const auto& districts = saved.list_District;
  // Open, open, closed passes and open, closed, open does not; an empty list passes.
  require(std::ranges::is_partitioned(districts, &es_DistrictForm::isDistrictOpen),
          "has an open district behind a closed one");
  require(districts.empty() ||
              districts.front().isDistrictOpen == (saved.t_ActiveCheck == tActiveCheck::unlock),
          "and its first district are not both open or both closed");
  require(saved.t_ActiveCheck == tActiveCheck::unlock || !saved.b_isDisplaying,
          "is closed and has goods on display");
  for (const es_DistrictForm& savedDistrict : saved.list_District) {
    for (const auto& [prop, level] : savedDistrict.dic_PropLv) {
      // The first district can stand for all, as they are built with the same facilities. It
      // exists here, since the save has a district and no more than the tables do. The test also
      // has to precede facilityLevels(), which looks the facility up.
      require(realm->list_KingdomDistrict.front().dic_PropLv.contains(prop),
              "has an unknown facility");
      require(level >= 0, "has a facility at an impossible level");
      // A level equal to the number of rows is the highest and is allowed.
      if (level > std::ssize(facilityLevels(tribe, prop))) {
        beyondTheTables("has a facility at an impossible level",
                        fmt::format("{} level {}", enumName(prop), level),
                        D_PropData::MetaDefault().file(), "has no row of");
      }
    }
  }
}

// Relies on checkSaved() having passed: the districts are indexed with no test of their range.
// Those beyond the end of the saved list stay as the tables made them.
void KingdomDataComponent::restore(tKingdomTribe tribe, const es_KingdomSaveForm& saved) {
  auto& realm = kingdom(tribe);
  realm.t_ActiveCheck = saved.t_ActiveCheck;
  realm.b_isDisplaying = saved.b_isDisplaying;
  realm.storageID = saved.storageID;
  for (std::size_t number = 0; number < saved.list_District.size(); ++number) {
    es_DistrictForm& place = realm.list_KingdomDistrict[number];
    place.isDistrictOpen = saved.list_District[number].isDistrictOpen;
    // A starting level that was raised since the save was made is a gift to the player.
    for (const auto& [prop, level] : saved.list_District[number].dic_PropLv) {
      // The record still holds the table's starting level here. Against a starting level of 3, a
      // saved 2 becomes 3 and a saved 5 stays 5.
      place.dic_PropLv.set(prop, std::max(level, place.dic_PropLv.at(prop)));
    }
  }
}

// Writes all the kingdoms anew from the records. The districts are copied whole, but restore()
// takes back only the open flag and the levels, and the like-ability totals are worked out again
// at launch.
void KingdomDataComponent::update_ESdata() {
  SavedKingdoms saved;
  for (const auto& [tribe, realm] : dic_KingdomView_and_DisplayData) {
    saved.add(tribe, {.t_ActiveCheck = realm.t_ActiveCheck,
                      .b_isDisplaying = realm.b_isDisplaying,
                      .storageID = realm.storageID,
                      .list_District = realm.list_KingdomDistrict});
  }
  ES_KingdomData->set(fKey_Kingdom, saved);
  ES_KingdomData->sync();
}

}  // namespace farshore
