#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/hub/object_singleton.hpp"
#include "core/prelude.hpp"
#include "kingdom/data/store_record.hpp"

namespace farshore {

class KindomInfoComponent;
class StoreInfoComponent;
class smallStoreSlot;
class storeBuyBtnSlot;

// The panel in which the player develops one district: a tab for its facilities and plots, and one
// for each open store. The day stands still while it is shown.
class KingdomInfoManager : public ObjectSingleton<KingdomInfoManager> {
 public:
  static Element build();

  tKingdomTribe t_kingdomTribe = tKingdomTribe::human;
  int districtNum = 0;

  void set_KingdomInfo(tKingdomTribe t_KingdomTribe, int district);
  // Selects the tab of the store, which is that of its plot in the table, not in the street.
  void set_StoreInfo(tKingdomTribe t_KingdomTribe, int district, int storeID);
  void btnClick_changMiniCategory(int CategoryNum);
  void btnClick_inActive_KindomInfo();

  // Only while a store's tab is selected.
  int return_ActiveStoreinfoID() const;
  tKingdomTribe return_ActiveTKingdomTribe() const { return t_kingdomTribe; }

  // News from the data. A hidden panel drops it: it is filled when it opens.
  void set_updateStoreInfo();
  void update_kingdomInfo();
  void update_kingdomFacilitiesProp(tKingdomTribe tribe, int district);

  void addFsRelic_toStore(int fsRelicID);
  void absFsRelic_toStore(int storeID, int fsRelicID);

 protected:
  void onCreated() override;
  void onShown() override;

 private:
  static constexpr int kDistrictTab = 0;
  static constexpr int kTabCount = 1 + kStoresPerDistrict;

  static std::string change_categoryNum_toABC(int num);
  void showDistrict(tKingdomTribe tribe, int district);
  void selectTab(int tab);
  void fillStorePage();
  void set_SalesSuccessTotal(tKingdomTribe tribe, int district);
  std::vector<int> set_StoreState(tKingdomTribe tribe, int district);

  int nowCategoryNum = kDistrictTab;
  std::vector<int> array_storeIDs;
  Label* text_KingdomTitle = nullptr;
  Label* text_Store = nullptr;
  Label* text_KindomFactilities = nullptr;
  Label* text_KindomBaseSalesSuccess = nullptr;
  std::string string_KingdomBaseSalesSuccess;
  std::array<Image*, kTabCount> image_categoryBtn{};
  std::array<Label*, kTabCount> text_categoryBtn{};
  KindomInfoComponent* component_KingdomInfo = nullptr;
  StoreInfoComponent* component_StoreInfo = nullptr;
  Node* transform_GroupPannel = nullptr;
  Image* titleRibbon_ = nullptr;
  Image* image_Tribe = nullptr;
  OrderedMap<tKingdomTribe, OrderedMap<int, std::vector<int>>> dic_list_storeIDs;
  std::array<smallStoreSlot*, kStoresPerDistrict> array_smallStoreSlot{};
  std::array<storeBuyBtnSlot*, kStoresPerDistrict> array_storeBuyBtnSlot{};
};

// The panel, also before it has first been shown.
KingdomInfoManager& townPanel();

}  // namespace farshore
