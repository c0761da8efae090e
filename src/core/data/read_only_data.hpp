#pragma once

#include <string>
#include <vector>

#include "core/prelude.hpp"
#include "tables/runtime_records.hpp"

namespace farshore {

// One level of the stores of one district.
struct Class_StoreLvData {
  tKingdomTribe t_kingdomTribe = tKingdomTribe::commun;
  int districtNum = 0;
  int i_StoreLv = 0;
  BigInt bI_Cost;
  float storeSpeed = 0;  // Seconds a sale.
  int iStorePurchaeQuantityMini = 0;
  int iStorePurchaseQuantityMax = 0;
};

// Tables that are looked up by key, read once a run. Texts stay in the language of that moment.
class ReadOnlyDataComponent : public Component {
 public:
  // By tribe, district and level - 1.
  OrderedMap<tKingdomTribe, std::vector<std::vector<Class_StoreLvData>>> dic_StoreLv;
  OrderedMap<tKingdomTribe, KingdomTribePopulationData> dic_KingdomTribePopulation;
  OrderedMap<tUiCategory, OrderedMap<int, std::string>> dic_dic_UiLocalizeData;
  OrderedMap<tItemPanelType, itemRewardData> dic_ItemReward;
  OrderedMap<tMail, std::vector<std::string>> dic_List_MailContent;
  // By licence level - 1.
  std::vector<BigInt> listByLicenseLv_ThifRewardData;

  void check_start_Initialize();

 private:
  void readStoreLevels();
  void Read_so_KingdomTribePopulation();
  void readInterfaceTexts();
  void read_ItemReward();
  void readMailTexts();
  void readThiefRewards();

  bool isStartInitialize = false;
};

}  // namespace farshore
