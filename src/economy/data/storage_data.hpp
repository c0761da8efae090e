#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/prelude.hpp"
#include "core/records/shared_records.hpp"
#include "economy/data/storage_entry.hpp"
#include "platform/storage/save_store.hpp"

namespace farshore {

// The player's warehouse: batches of goods by storage id, the fill against the capacity, and the
// Farshore relics owned. It trusts its callers to have checked gold and room.
class StorageDataComponent : public Component {
 public:
  static constexpr const char* FileName_StorageSaveData = "StorageData.es3";
  static constexpr std::string_view fKey_StorageIdCount = "StorageId_AccumulateCount";
  static constexpr std::string_view fKey_Product = "Product";
  static constexpr std::string_view fKey_fsRelic = "fsRelic";

  // The starting goods keep this much longer, so that a new player can take their time.
  static constexpr int kStartingGraceDays = 100;
  // No play reaches this count, and no count below it overflows; a saved one that does is damage.
  static constexpr int kAbsurdCount = 1'000'000'000;

  OrderedMap<int, class_StorageItemForm> dic_StorageItemDatas;
  class_StorageCount Goods_StorageCount;
  int storageID_accumulateCount = 0;  // The id of the next entry.
  OrderedMap<int, class_FSrelic_userHave> dic_FSrelicItem_userHave;

  void check_Initialize();
  void update_ESdata();

  void set_MaxStorageAmount(std::uint64_t storageMax);
  void update_StorageMaxAmount();

  // An order: makes an entry and pays for it.
  void write_StorageData(int itemID, const BigInt& itemCost, std::uint64_t itemAmount);
  // A sale, at the kingdom's price of the moment.
  void edit_StorageData(tKingdomTribe t_kingdomTribe, bool allAmount, int storageID,
                        std::uint64_t Ul_itemAmount, int itemAmount);
  void update_StorageQuestIndex(tKingdomTribe t_kingdomTribe, int itemAmount);
  // A disposal; `itemBuyCost` is the refund for each unit.
  void edit_DispasalStorageItem(int storageId, int itemID, const BigInt& itemBuyCost,
                                std::uint64_t itemAmount);

  void update_ExpirationDate();
  // Does nothing if the entry has left storage while the ad played.
  void set_Extended_ExpirationDate(int storageID);

  void add_buyFSrelic(int fsRelicItemID);
  void add_fsRelicUseCount(int fsRelicItemID);
  void abs_fsRelicUseCount(int fsRelicItemID);

  // What the goods and the relic goods in storage cost, in this order.
  std::array<BigInt, 2> return_NomalProductPropertyValue() const;

 private:
  void seedNewGame();
  void loadEntries();
  void loadRelics();
  void writeEntries();

  int addEntry(int itemID, const BigInt& buyCost, std::uint64_t amount, int daysLeft);
  void plus_StorageID_accumulateCount();
  void add_StorageNowAmount(std::uint64_t amount);
  void add_StorageNowAmount_UpdateFixedUi_Top(std::uint64_t amount);
  void abs_StoreageNowAmount_UpdateFixedUi_Top(std::uint64_t amount);
  void abs_StoreageNowAmount_UpdateFixedUi_Top_ByInt(int amount);

  SaveFile* ES_StorageData = nullptr;
  bool isStartInitialize = false;
};

}  // namespace farshore
