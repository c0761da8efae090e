/*
 * Runs the first initialisation of the data components in three passes, each raising its own flag
 * at the end. DataManager polls these flags and goes on to Load_Data only when all three are set,
 * so the hub and its components must exist before _loadData is called.
 */
#include "core/hub/save_data_loader.hpp"

#include "clerks/data/clerk_data.hpp"
#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "economy/data/storage_data.hpp"
#include "kingdom/data/kingdom_data.hpp"
#include "kingdom/data/store_data.hpp"
#include "office/data/office_data_component.hpp"
#include "office/information/info_check_data.hpp"
#include "shop/data/shop_data.hpp"

namespace farshore {

void FireStoreCtrl::_loadData() {
  Load_UserSaveData();
  Load_UserDistrictData();
  Load_UserClerk();
}

// Each component first initialises those that it depends on.
void FireStoreCtrl::Load_UserSaveData() {
  logInfo("start : Initialize_UserSaveDataDoc");
  const DataManager& data = hub();
  data.startingVariableIndexData->check_isStartInitialize();
  data.infoCheckData->check_Initialize();
  data.storeDataComponent->check_Initialize();
  data.kingdomData->check_start_Initialize();
  data.inAppdata->check_start_Initialize();
  data.officeData->check_isStartInitialize();
  data.storageData->check_Initialize();
  // Raised only after the last component. If one of them throws, the flag stays false and the hub
  // keeps waiting.
  isUserSaveDataLoad = true;
}

void FireStoreCtrl::Load_UserDistrictData() {
  // The kingdom data is also initialised by Load_UserSaveData, which _loadData calls first.
  hub().kingdomData->check_start_Initialize();
  isUserDistrictDataLoad = true;
}

void FireStoreCtrl::Load_UserClerk() {
  hub().clerkData->check_start_Initialize();
  isUserClerkDataLoad = true;
}

}  // namespace farshore
