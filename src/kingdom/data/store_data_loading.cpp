// How the stores are built from their table, loaded and saved. The launch has checked the table
// already (checkKingdomTables).

#include <set>
#include <utility>

#include "clerks/data/clerk_data.hpp"
#include "core/data/read_only_data.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "economy/data/item_data.hpp"
#include "kingdom/data/kingdom_data.hpp"
#include "kingdom/data/store_data.hpp"
#include "kingdom/data/store_levels.hpp"
#include "platform/host.hpp"
#include "platform/storage/save_file.hpp"
#include "tables/core_and_simulation/clerk_tables.hpp"
#include "tables/core_and_simulation/kingdom_tables.hpp"
#include "tables/progression/relic_tables.hpp"

namespace farshore {

namespace {

using SavedStores = OrderedMap<int, es_StoreSaveDataForm>;

}  // namespace

// The three other components go first: levels come from the read-only data, checkSaved asks
// whether a district is open, and seating a clerk asks whether the player owns them. The flag is
// set before any of this, so a second call, even from within these steps, returns at once.
void StoreDataComponent::check_Initialize() {
  if (std::exchange(isStartInitialize, true)) return;
  hub().readOnlyData->check_start_Initialize();
  hub().kingdomData->check_start_Initialize();
  hub().clerkData->check_start_Initialize();
  DataManagerClerk = hub().clerkData;

  // The records must exist before the save is read, since loading only fills in stores that are
  // found here.
  Initialize_StoreData_So();
  Load_ES_Data();
  isES_DataLoad = true;
  set_StoreAbility();
}

// The other half of the condition in set_StoreAbility; the stats wait for this call and for
// check_Initialize.
void StoreDataComponent::clerkDataLoadCheck() {
  isFbClerkDataLoad = true;
  set_StoreAbility();
}

// Gives each store its starting state, with empty slots and stats of 0. Tribe, district, plot and
// goods come only from here, as the save does not hold them.
void StoreDataComponent::Initialize_StoreData_So() {
  D_StartingStore::readRows([&](const D_StartingStore& row) {
    class_StoreDataForm& store = dic_myStoreData.add(row.f_iID(), {});
    store.t_KingdomTribe = row.f_tKingdomTribe();
    store.districtNum = row.f_districtNum();
    store.storeID = row.f_iID();
    store.t_ActiveCheck = row.f_tActiveCheck();
    store.t_unLockGoods = row.f_tGoods();
    store.storeLvID = row.f_iStoreLvID();
  });
}

// Without a save file the starting clerks are seated and the file is written at once. With one, a
// store that the save lacks keeps the state from its table row.
void StoreDataComponent::Load_ES_Data() {
  ES_StoreData = &host().saves.open(FileName_UserSaveData);
  if (!ES_StoreData->exists()) {
    load_StartingData();
    return save_ESdata();
  }
  // checkSaved looks the relics up in the item data.
  hub().itemData->check_Initialize();
  for (const auto& [id, saved] : ES_StoreData->get<SavedStores>(fKey_Store)) {
    // Must come before restore: it compares the save with the store's state from the table, which
    // restore overwrites.
    checkSaved(id, saved);
    restore(id, saved);
  }
  // One set serves all stores, so clerk 7 in stores 10 and 11 is caught at the second insert.
  // Clerks whom the player does not own are dropped by workingClerks and cannot clash.
  std::set<int> seated;
  for (auto& [id, store] : dic_myStoreData) {
    for (const int clerk : store.workingClerks()) {
      if (seated.insert(clerk).second) continue;
      throw ES_StoreData->damaged(fKey_Store, fmt::format("clerk {} works in two places", clerk));
    }
  }
}

// A starting clerk's key is the number of their row.
void StoreDataComponent::load_StartingData() {
  D_ClerkSaveList::readRows([&](const D_ClerkSaveList& row) {
    set_ClerkToStoreForInitialize(row.f_iWorkingStoreID(), row.index());
  });
}

// Takes the first free slot. A clerk whose row names no known store is passed over, and so is a
// third clerk for the same store.
void StoreDataComponent::set_ClerkToStoreForInitialize(int storeID, int clerkID) {
  class_StoreDataForm* store = dic_myStoreData.find(storeID);
  if (!store) return;
  for (int slot = 0; slot < kStaffPerStore; ++slot) {
    if (store->arrayClass_StaffData.at(slot).isWorking) continue;
    return store->check_andAdd_WorkingClerkValid(slot, clerkID);
  }
}

// The order matters: the later checks read the store's record, so a missing store has to throw
// first. An id such as 12 could have been in the table, while 13 ends in no plot's digit and
// counts as damage.
void StoreDataComponent::checkSaved(int storeID, const es_StoreSaveDataForm& saved) const {
  const auto require = [&](bool holds, std::string_view problem) {
    if (holds) return;
    throw ES_StoreData->damaged(fKey_Store, fmt::format("store {} {}", storeID, problem));
  };
  const class_StoreDataForm* store = dic_myStoreData.find(storeID);
  // A store that the table could hold was taken out of it, which is no fault of the save.
  if (!store && isStoreID(storeID)) {
    throw tables::SaveDisagreesWithTables(FileName_UserSaveData, fmt::format("store {}", storeID),
                                          D_StartingStore::MetaDefault().file());
  }
  require(store != nullptr, "is unknown");
  // Levels start at 1, and storeLevel subtracts 1 to get the index.
  require(saved.storeLvID >= 1, "has an impossible level");
  // A level above the table's last: a damage, or levels taken out of the table.
  if (saved.storeLvID > topStoreLevel(store->t_KingdomTribe, store->districtNum)) {
    throw ES_StoreData->beyondTheTables(
        fKey_Store, fmt::format("store {} has an impossible level", storeID),
        {fmt::format("level {} of store {}", saved.storeLvID, storeID),
         D_StoreLv::MetaDefault().file(), "has no row of"});
  }
  // A store that the table opens may stand ready in a district that is still closed.
  require(saved.t_ActiveCheck != tActiveCheck::unlock || store->isOpen() ||
              hub().kingdomData->district(store->t_KingdomTribe, store->districtNum).isDistrictOpen,
          "is open in a closed district");
  require(std::ssize(saved.list_FSrelic) <= kRelicsPerStore, "holds too many relics");
  for (const int relic : saved.list_FSrelic) {
    if (hub().itemData->dic_FSrelicItem_infoData.contains(relic)) continue;
    throw ES_StoreData->beyondTheTables(
        fKey_Store, fmt::format("store {} holds an unknown relic", storeID),
        {fmt::format("relic {}", relic), D_relicInfo::MetaDefault().file(), "has no row of"});
  }
}

// Brings back only what the player can change. The stats are not saved; set_StoreAbility works
// them out later. A saved clerk whom the player does not own leaves the slot empty.
void StoreDataComponent::restore(int storeID, const es_StoreSaveDataForm& saved) {
  class_StoreDataForm& store = dic_myStoreData.at(storeID);
  store.storeLvID = saved.storeLvID;
  store.t_ActiveCheck = saved.t_ActiveCheck;
  store.list_FSrelic = saved.list_FSrelic;
  for (int slot = 0; slot < kStaffPerStore; ++slot) {
    const es_StaffDataForm& staff = saved.array_WorkingClerk.at(slot);
    if (staff.isWorking) store.check_andAdd_WorkingClerkValid(slot, staff.clerkID);
  }
}

// Writes all stores under one key, changed or not. Load_ES_Data must have opened the file first,
// as the pointer is null until then.
void StoreDataComponent::update_ESdata() {
  SavedStores saved;
  for (const auto& [id, store] : dic_myStoreData) {
    // Designated initializers must follow the order in which es_StoreSaveDataForm declares its
    // fields.
    saved.add(id, {.t_ActiveCheck = store.t_ActiveCheck,
                   .storeLvID = store.storeLvID,
                   .list_FSrelic = store.list_FSrelic,
                   .array_WorkingClerk = store.arrayClass_StaffData});
  }
  ES_StoreData->set(fKey_Store, saved);
  ES_StoreData->sync();
}

}  // namespace farshore
