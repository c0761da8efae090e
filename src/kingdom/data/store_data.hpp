#pragma once

#include <vector>

#include "core/prelude.hpp"
#include "kingdom/data/store_record.hpp"

namespace platform {
class SaveFile;
}

namespace farshore {

class ClerkDataComponent;
struct Class_StoreLvData;
struct class_RetiredClerk;
struct class_returnRetiredClerk;

// Every store of every kingdom, bought or not: its level, staff and relics, the stats that follow
// from them, and the stores' save file.
class StoreDataComponent : public Component {
 public:
  static constexpr const char* FileName_UserSaveData = "StoreData.es3";
  static constexpr const char* fKey_Store = "store";

  OrderedMap<int, class_StoreDataForm> dic_myStoreData;

  void check_Initialize();
  void clerkDataLoadCheck();
  void update_ESdata();

  void update_StoreStat(tKingdomTribe tribe, int district, int storeID);
  void update_Store_byKindomPropUpgrade(tKingdomTribe tribe, int district);

  void set_ClerkToStore(int storeID, tKingdomTribe tribe, int clerkID);
  void fire_ClerkToStore(int storeID, int clerkID);
  // Empties the slots of clerks that a promotion used up, and says which those were.
  std::vector<class_returnRetiredClerk> check_workingClerk_inPromotionMaterialClerk(
      const std::vector<class_RetiredClerk>& retired);

  void set_UpgradeStoreLv(int presentLv, int storeID, tKingdomTribe tribe, int district);
  // The caller has paid for the store.
  void set_openNewStore(int storeID);
  int return_OpenStoreCount() const;

  void Add_FSrelic_inStore(int storeID, int relicID);
  void Abs_FSrelic_inStore(int storeID, int relicID);

 private:
  void Initialize_StoreData_So();
  void Load_ES_Data();
  void load_StartingData();
  void set_ClerkToStoreForInitialize(int storeID, int clerkID);
  void restore(int storeID, const es_StoreSaveDataForm& saved);
  void checkSaved(int storeID, const es_StoreSaveDataForm& saved) const;
  void save_ESdata() { update_ESdata(); }

  void set_StoreAbility();
  void recompute(const class_StoreDataForm& store);
  void recomputeAndShow(const class_StoreDataForm& store);
  void set_StoreSpeed(class_StoreDataForm& store, const Class_StoreLvData& level) const;
  void set_StoreBuyAmount(class_StoreDataForm& store, const Class_StoreLvData& level) const;
  void set_LikeAblilty(class_StoreDataForm& store, float ofFacilities) const;
  void set_DiaTip(class_StoreDataForm& store) const;
  static void set_Fsrelic(class_StoreDataForm& store);

  SaveFile* ES_StoreData = nullptr;
  bool isStartInitialize = false;
  bool isES_DataLoad = false;
  bool isFbClerkDataLoad = false;
  ClerkDataComponent* DataManagerClerk = nullptr;
};

}  // namespace farshore
