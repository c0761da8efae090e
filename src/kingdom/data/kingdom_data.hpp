#pragma once

#include <vector>

#include "core/prelude.hpp"
#include "kingdom/data/kingdom_record.hpp"

namespace platform {
class SaveFile;
}

namespace farshore {

struct class_DistricSave;
struct class_KindomSaveData;

// The three kingdoms: which districts are open, the level of their facilities, what each display
// stand shows, and the kingdoms' save file.
class KingdomDataComponent : public Component {
 public:
  // One level of a facility, priced as a multiple of a store level of the same district.
  struct class_KingdomPropLvDataForm {
    int i_lv = 0;
    int i_startCostAsStoreLv = 0;
    float f_CostScale = 0;
    float f_LikeAbilityBuff = 0;
  };
  using FacilityLevels = std::vector<class_KingdomPropLvDataForm>;  // Level L is at index L - 1.

  static constexpr const char* FileName_KingdomSaveData = "KingdomData.es3";
  static constexpr const char* fKey_Kingdom = "kingdom";

  OrderedMap<tKingdomTribe, OrderedMap<tKingdomProp, FacilityLevels>> dic_KingdomPropLvData;
  OrderedMap<tKingdomTribe, class_KingdomView_and_DisplayDataForm> dic_KingdomView_and_DisplayData;

  void check_start_Initialize();
  void update_ESdata();

  class_KingdomView_and_DisplayDataForm& kingdom(tKingdomTribe tribe);
  es_DistrictForm& district(tKingdomTribe tribe, int districtNum);
  const FacilityLevels& facilityLevels(tKingdomTribe tribe, tKingdomProp prop) const;
  // The percentage that a facility adds to every store of its district; none at level 0.
  float likeAbilityOf(tKingdomTribe tribe, tKingdomProp prop, int level) const;

  // The price of the level after `presentLv`.
  BigInt calcurate_propCost(tKingdomTribe tribe, tKingdomProp prop, int districtNum,
                            int presentLv) const;
  void set_PropLvUp_orOpen(tKingdomTribe tribe, int districtNum, tKingdomProp prop, int presentLv);
  void set_PropLikeAbility_Total(tKingdomTribe tribe);

  // Opens a district, and its kingdom with it. The caller has paid for the visa.
  void update_KingdomData(tKingdomTribe tribe, int districtNum);
  int return_OpenDistrictCount(tKingdomTribe tribe) const;

  void edit_write_DisplayData(tKingdomTribe tribe, int storageID);
  void edit_delete_DisplayData(tKingdomTribe tribe);
  void check_DisposalItem_isDisplaying(int ItemID);
  void Update_DisplayItem_ExpirationDate();
  // For the launch, once storage is loaded: a stand whose entry is gone shows nothing.
  void clearDisplaysMissingFromStorage();

  void set_LostAricleData(int rowIndex);

  void set_FbDataLoad_kingdomData(const std::vector<class_KindomSaveData>& kingdoms);
  void set_FbDataLoad_districtData(const std::vector<class_DistricSave>& districts);

 private:
  void set_KingdomPropLvData();
  void Set_KingdomView_and_Display_andAbilityData();
  void load_ESdata();
  void restore(tKingdomTribe tribe, const es_KingdomSaveForm& saved);
  void checkSaved(tKingdomTribe tribe, const es_KingdomSaveForm& saved) const;
  void save_ESdata() { update_ESdata(); }

  SaveFile* ES_KingdomData = nullptr;
  bool isStartInitialize = false;
};

}  // namespace farshore
