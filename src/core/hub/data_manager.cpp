/*
 * Builds the data hub and brings it up in stages. Two polling routines do the waiting: the first
 * waits for the save flags and the login check, runs Load_Data and starts the second, which waits
 * for the store. isLoadData marks the end of the first stage and isDataManagerLoad the end of the
 * second. The remaining methods pass changes on to the component that owns the data.
 */
#include "core/hub/data_manager.hpp"

#include "clerks/data/clerk_data.hpp"
#include "core/data/game_clock.hpp"
#include "core/data/read_only_data.hpp"
#include "core/data/tuning.hpp"
#include "core/data/wallet.hpp"
#include "core/hub/carry.hpp"
#include "core/hub/save_data_loader.hpp"
#include "core/settings.hpp"
#include "core/text/string_ex.hpp"
#include "economy/data/item_data.hpp"
#include "economy/data/storage_data.hpp"
#include "kingdom/data/kingdom_data.hpp"
#include "kingdom/data/store_data.hpp"
#include "office/data/office_data_component.hpp"
#include "office/dormant_news/story_data_component.hpp"
#include "office/information/info_check_data.hpp"
#include "office/post_box/notice_data.hpp"
#include "office/tutorials/tutorial_data_component.hpp"
#include "shop/data/shop_data.hpp"
#include "shop/purchases/purchase_manager.hpp"
#include "shop/services/app_services_manager.hpp"

namespace farshore {
namespace {

constexpr float kPollSeconds = 0.4F;
// Ten seconds' worth. The game can be played without the store.
constexpr int kMostStorePolls = 25;

// Needs all three of the loader's flags as well as the login check. It looks the managers up
// afresh at each poll, so they must exist by the first one.
bool savesAreLoaded() {
  const MyFirebaseManager& appServices = MyFirebaseManager::Instance();
  const FireStoreCtrl& loader = *appServices.fireStoreControler;
  return loader.isUserClerkDataLoad && loader.isUserDistrictDataLoad && loader.isUserSaveDataLoad &&
         appServices.login_InternetCheck;
}

}  // namespace

Element DataManager::build() {
  Scripted<DataManager> self("DataManager");
  self->Version = settings().version;
  self->isSimulattionLoad = settings().simulationScene;
  self->isTestMode = settings().testMode;
  // The component pointers are null until this call, which creates the components in the order
  // given.
  carry(self.node(), self->startingVariableIndexData, self->readOnlyData, self->itemData,
        self->storeDataComponent, self->kingdomData, self->clerkData, self->storageData,
        self->storyData, self->infoCheckData, self->officeData, self->timeData, self->tutorialData,
        self->inAppdata, self->noticeData);
  return self;
}

void DataManager::onCreated() {
  stage().keepAcrossScenes(node());
  Singletone::Instance().isNotPause = true;
}

void DataManager::onStarted() {
  // Both routines are created here, but only the save poll is started. The store poll waits for
  // awaitSaveData to start it, so isDataManagerLoad cannot be set before Load_Data has finished.
  saveDataPoll_ = awaitSaveData();
  storePoll_ = awaitStore();
  saveDataPoll_.start(*this);
}

Routine DataManager::awaitSaveData() {
  while (!savesAreLoaded()) co_await waitSeconds(kPollSeconds);
  logInfo("FireStore data initialize sucess");
  Load_Data();
  storePoll_.start(*this);
}

Routine DataManager::awaitStore() {
  const IAPmanager& store = IAPmanager::Instance();
  for (int polls = 0; !store.IsInitialized_1() || !store.IsInitialized_2; ++polls) {
    logInfo(StringEx::Concat("IAP Initialize1 : ", store.IsInitialized_1()));
    logInfo(StringEx::Concat("IAP Initialize2 : ", store.IsInitialized_2));
    logInfo(StringEx::Concat("isLoadData : ", isLoadData));
    // Checks 0 to 24 each wait 0.4 seconds, so the loop gives up at check 25, after about ten
    // seconds. A failed start ends it at once.
    if (store.hasStartFailed() || polls == kMostStorePolls) break;
    co_await waitSeconds(kPollSeconds);
  }
  // Set whether the store came up or not, so a missing store delays the game but does not block
  // it.
  isDataManagerLoad = true;
}

void DataManager::Load_Data() {
  readOnlyData->check_start_Initialize();
  officeData->set_OnlyReadData();
  kingdomData->check_start_Initialize();
  noticeData->Initialize_NoticeData();
  itemData->check_Initialize();
  storyData->set_Initialize();
  tutorialData->set_Initialize();
  // Set last, so that whoever sees the flag finds every step above done.
  isLoadData = true;
}

void DataManager::update_TradeLicenseLvUP(int itemID) {
  startingVariableIndexData->update_TradeLicenseLvUP(itemID);
}

void DataManager::update_KingdomData(tKingdomTribe t_KingdomTribe, int districtNum) {
  kingdomData->update_KingdomData(t_KingdomTribe, districtNum);
  // The story data hears of the tribe only after the kingdom data has been updated.
  update_StoryEventKingdom(t_KingdomTribe);
}

void DataManager::update_StoryEventKingdom(tKingdomTribe t_KingdomTribe) {
  storyData->add_StoryEventKingdom(t_KingdomTribe);
}

void DataManager::write_StorageData(int itemID, int itemCost, std::uint64_t itemAmount) {
  storageData->write_StorageData(itemID, itemCost, itemAmount);
}

}  // namespace farshore
