#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.hpp"
#include "core/records/shared_records.hpp"
#include "economy/data/item_info.hpp"
#include "economy/data/item_price.hpp"
#include "platform/storage/save_store.hpp"

namespace farshore {

struct class_StoryEventResult;

// The catalogue of everything that can be bought, and the price of each entry in the three markets.
// Prices of goods move one step at every launch and at every tick of the trading day.
class ItemDataComponent : public Component {
 public:
  using Market = OrderedMap<int, class_itemCostDataForm>;

  static constexpr const char* FileName_ProductCostSaveData = "ProductCostData.es3";
  static constexpr std::string_view fKey_CostVersion = "costVersion";
  static constexpr std::string_view fKey_Human = "human";
  static constexpr std::string_view fKey_Elf = "elf";
  static constexpr std::string_view fKey_Orc = "orc";
  // Fresh prices start this many steps above the base cost, so that the first sales make a profit.
  static constexpr int kOpeningSteps = 5;

  bool MythRelicLicense = false;  // Bought in this run.
  OrderedMap<int, class_ItemInfoDataForm> dic_ItemInfoDatas;
  OrderedMap<tKingdomTribe, Market> dic_dic_ItemCostDatas;
  OrderedMap<tKingdomTribe, std::vector<int>> dic_VisaIntemInfoID;  // By district.
  OrderedMap<int, class_FarshoreRelic_infoDataForm> dic_FSrelicItem_infoData;

  void check_Initialize();
  void set_MythRelicLicense(bool isLicese) { MythRelicLicense = isLicese; }

  const class_ItemInfoDataForm& item(int itemID) const { return dic_ItemInfoDatas.at(itemID); }
  const BigInt& price(tKingdomTribe market, int itemID) const {
    return dic_dic_ItemCostDatas.at(market).at(itemID).nowCost;
  }

  // The price tick: moves every good in every market, and has the screens show it.
  void update_itemCostFluctuations(const class_StoryEventResult& storyEvent);
  void Start_OnlyItemCostFluctuations();
  // Draws one move, switches the scenario, and gives the new price without recording it.
  BigInt func_calculateNewCost(tKingdomTribe t_KingdomTribe, int itemKey,
                               const BigInt& multipleRate, const BigInt& miniMaginotCost,
                               const BigInt& maxMaginotCost);

  void Update_ItemCost_ESdata();

 private:
  void read_ItemInfoData();
  void read_VisaInfo();
  void read_FSrelicInfoData();
  void read_itemPriceFluctation();
  const class_luckGrade& drawOutcome(tFluctuationScenario scenario) const;

  void load_ESdata();
  bool check_ItemCostVersionCheck(std::string_view es3_fKey) const;
  Market loadMarket(std::string_view key) const;
  void initialize_NewItemCost_FromLoad();
  void set_ItemCostData();
  void Save_Initialize_ESdata();

  SaveFile* ES_ProductCostSaveData = nullptr;
  int list_priceFluctuationluckGrade_Count = 0;
  int priceFluctuationMax = 0;
  OrderedMap<tFluctuationScenario, std::vector<class_luckGrade>> dic_list_priceFluctuationluckGrade;
  bool isStartInitialize = false;
};

// The buff of a relic's buff column; a name that is no buff is the cell's fault.
tBuff buffOf(const std::string& name);

// The numbers of itemCosetVersion's version, such as 1, 4 and 0 of "1.4.0"; a text that is no
// version is the cell's fault. Saved prices are kept or rebuilt by comparing them.
std::vector<int> tableVersionParts();

}  // namespace farshore
