#pragma once

#include <cstdint>
#include <string>

#include "core/hub/object_singleton.hpp"
#include "core/records/shared_records.hpp"

namespace farshore {

class ClerkDataComponent;
class ItemDataComponent;
class KingdomDataComponent;
class NoticeDataComponent;
class OfficeDataComponent;
class ReadOnlyDataComponent;
class StartingVariableDataComponent;
class StorageDataComponent;
class StoreDataComponent;
class StoryDataComponent;
class inAppDataComponent;
class infoCheckDataComponent;
class timeDataComponent;
class tutorialDataComponent;

// The data hub: the one way to the player's state. Its object carries the fourteen data components
// through the whole run, and it tells the title scene when they are ready.
class DataManager : public ObjectSingleton<DataManager> {
 public:
  static Element build();

  std::string Version;
  bool isSimulattionLoad = false;
  bool isTestMode = false;
  bool isDataManagerLoad = false;

  StartingVariableDataComponent* startingVariableIndexData = nullptr;
  ReadOnlyDataComponent* readOnlyData = nullptr;
  ItemDataComponent* itemData = nullptr;
  StoreDataComponent* storeDataComponent = nullptr;
  KingdomDataComponent* kingdomData = nullptr;
  ClerkDataComponent* clerkData = nullptr;
  StorageDataComponent* storageData = nullptr;
  StoryDataComponent* storyData = nullptr;
  infoCheckDataComponent* infoCheckData = nullptr;
  OfficeDataComponent* officeData = nullptr;
  timeDataComponent* timeData = nullptr;
  tutorialDataComponent* tutorialData = nullptr;
  inAppDataComponent* inAppdata = nullptr;
  NoticeDataComponent* noticeData = nullptr;

  bool isLoadData = false;

  // The second step of initialisation, once the saves are loaded.
  void Load_Data();

  void update_TradeLicenseLvUP(int itemID);
  void update_KingdomData(tKingdomTribe t_KingdomTribe, int districtNum);
  void update_StoryEventKingdom(tKingdomTribe t_KingdomTribe);
  void write_StorageData(int itemID, int itemCost, std::uint64_t itemAmount);

  // Books one guest's purchase. It is defined with the economy's data.
  class_Return_BuyItemResult set_BuyItem(tKingdomTribe t_KingdomTrib, int storeID, int storageID,
                                         int storageItemID, int lineNum, int itemBuyAmount);

 private:
  void onCreated() override;
  void onStarted() override;

  Routine awaitSaveData();
  Routine awaitStore();

  Routine saveDataPoll_;
  Routine storePoll_;
};

}  // namespace farshore
