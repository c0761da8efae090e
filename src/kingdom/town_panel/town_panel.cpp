/*
 * Runs the district panel: it keeps the current tribe, district and tab, and decides what the
 * tabs, plots and pages show for them. set_KingdomInfo and set_StoreInfo both go through
 * showDistrict, which sets the shared state, and then reach selectTab, which shows one of the two
 * pages and fills it. A store's tab number is its plot number plus one, with 0 for the district,
 * and array_storeIDs translates plots into store IDs. News from the data reuses the same filling
 * methods with the stored tribe and district.
 */
#include "kingdom/town_panel/town_panel.hpp"

#include <algorithm>

#include "core/hub/data_manager.hpp"
#include "core/hud/hud_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/sprites/sprite_registry.hpp"
#include "core/text/place_names.hpp"
#include "core/text/string_ex.hpp"
#include "core/theme/widgets.hpp"
#include "economy/trading_day/sales_manager.hpp"
#include "kingdom/data/kingdom_data.hpp"
#include "kingdom/data/store_data.hpp"
#include "kingdom/town_panel/facility_list.hpp"
#include "kingdom/town_panel/plot_tiles.hpp"
#include "kingdom/town_panel/store_page.hpp"
#include "kingdom/town_panel/town_captions.hpp"
#include "office/relics/owned_relic_list.hpp"
#include "office/tutorials/tutorial_data_component.hpp"
#include "office/tutorials/tutorial_manager.hpp"
#include "platform/support/grouping.hpp"

namespace farshore {

namespace {

constexpr int kDistrictTabText = 8;  // In localize_Commun, like the next.
constexpr int kFacilitiesText = 9;
constexpr int kDistrictCharmText = 0;  // In ui3_KingdomInfo.

constexpr float kPopInSeconds = 0.2F;
constexpr Color kUnselectedTab = Color::rgb(0xa6a6a6);

std::string titleOf(tKingdomTribe tribe, int district) {
  return kingdomName(tribe) + " - " + districtText(district);
}

void closeStoreLists() { UI_FixedManager::Instance().inActive_KindomInfo_UnderCategory(); }

}  // namespace

KingdomInfoManager& townPanel() { return *UI_FixedManager::Instance().Manager_KingdomInfo; }

void KingdomInfoManager::onCreated() {
  text_Store->setText(storeWord());
  text_KindomFactilities->setText(uiText(tUiCategory::localize_Commun, kFacilitiesText));
  string_KingdomBaseSalesSuccess = uiText(tUiCategory::ui3_KingdomInfo, kDistrictCharmText);
  text_categoryBtn[kDistrictTab]->setText(uiText(tUiCategory::localize_Commun, kDistrictTabText));
  for (int tab = 1; tab < kTabCount; ++tab) {
    text_categoryBtn.at(tab)->setText(storeWord() + " " + change_categoryNum_toABC(tab));
  }

  // The order in which the store data is walked decides each store's plot: the first ID pushed for
  // a district gets plot 0. The table is filled only here, so later changes to a store alter its
  // state on the panel but not its place.
  for (const auto& [id, store] : hub().storeDataComponent->dic_myStoreData) {
    groupOf(groupOf(dic_list_storeIDs, store.t_KingdomTribe), store.districtNum).push_back(id);
  }
}

void KingdomInfoManager::onShown() {
  // The pause taken here is given back in btnClick_inActive_KindomInfo; hiding the panel without
  // that step would leave the day paused.
  UI_SalesCategoryManager::Instance().set_Pause();
  if (!hub().tutorialData->tutorialEndcheck) {
    TutorialManager::Instance().chekc_Tutorial(tUiCategory::ui3_KingdomInfo);
  }
  popIn(*transform_GroupPannel, kPopInSeconds);
}

void KingdomInfoManager::btnClick_inActive_KindomInfo() {
  playEffect(tSoundEffect::btnBack);
  UI_SalesCategoryManager::Instance().set_notPause();
  closeStoreLists();
  hide();
}

void KingdomInfoManager::set_KingdomInfo(tKingdomTribe t_KingdomTribe, int district) {
  showDistrict(t_KingdomTribe, district);
  selectTab(kDistrictTab);
}

void KingdomInfoManager::set_StoreInfo(tKingdomTribe t_KingdomTribe, int district, int storeID) {
  showDistrict(t_KingdomTribe, district);
  // The plot is the position of the ID in the district's list, so an ID at index 2 selects tab 3.
  // Going through the click handler also plays its sound and closes any open list.
  const auto plot = std::ranges::find(array_storeIDs, storeID) - array_storeIDs.begin();
  btnClick_changMiniCategory(static_cast<int>(plot) + 1);
}

void KingdomInfoManager::showDistrict(tKingdomTribe tribe, int district) {
  t_kingdomTribe = tribe;
  districtNum = district;
  // The reset lets set_StoreInfo work when the same tab number was selected for another district:
  // the click handler ignores a tab that is already current, and a store's tab is never 0.
  nowCategoryNum = kDistrictTab;
  image_Tribe->setSprite(sprites().gr_icons->dic_tribeIcon.at(tribe));
  text_KingdomTitle->setText(titleOf(tribe, district));
  titleRibbon_->color = color::of(tribe);
  array_storeIDs = set_StoreState(tribe, district);
}

void KingdomInfoManager::btnClick_changMiniCategory(int CategoryNum) {
  playEffect(tSoundEffect::btnMiniCategory);
  // The lists close even when the current tab is tapped again, which otherwise changes nothing.
  closeStoreLists();
  if (CategoryNum != nowCategoryNum) selectTab(CategoryNum);
}

void KingdomInfoManager::selectTab(int tab) {
  nowCategoryNum = tab;
  for (int other = 0; other < kTabCount; ++other) {
    Image& button = *image_categoryBtn.at(other);
    setSelected(button.node(), other == tab);
    button.color = other == tab ? Color::white() : kUnselectedTab;
  }

  component_KingdomInfo->setShown(tab == kDistrictTab);
  component_StoreInfo->setShown(tab != kDistrictTab);
  if (tab != kDistrictTab) return fillStorePage();
  set_StoreState(t_kingdomTribe, districtNum);
  // This does nothing on a hidden panel, so the facilities are filled only if the panel is already
  // shown when set_KingdomInfo runs.
  update_kingdomFacilitiesProp(t_kingdomTribe, districtNum);
}

std::string KingdomInfoManager::change_categoryNum_toABC(int num) {
  return num >= 1 && num <= kStoresPerDistrict ? plotLetter(num - 1) : "";
}

int KingdomInfoManager::return_ActiveStoreinfoID() const {
  // On the district tab the index would be -1, for which at() throws.
  return array_storeIDs.at(nowCategoryNum - 1);
}

void KingdomInfoManager::fillStorePage() {
  component_StoreInfo->set_StoreInfo(change_categoryNum_toABC(nowCategoryNum), t_kingdomTribe,
                                     return_ActiveStoreinfoID(), districtNum);
}

// Stores are bought in the order of their plots, so only the first empty plot is for sale.
std::vector<int> KingdomInfoManager::set_StoreState(tKingdomTribe tribe, int district) {
  // A district may have no stores at all.
  static const std::vector<int> kNoStores;
  const auto* const districts = dic_list_storeIDs.find(tribe);
  const std::vector<int>* const found = districts ? districts->find(district) : nullptr;
  const std::vector<int>& storeIDs = found ? *found : kNoStores;
  const auto& stores = hub().storeDataComponent->dic_myStoreData;
  bool saleOffered = false;
  for (int plot = 0; plot < kStoresPerDistrict; ++plot) {
    const bool exists = plot < std::ssize(storeIDs);
    const bool isOpen = exists && stores.at(storeIDs[plot]).isOpen();
    // The conditions are ordered so that the exchange runs only for an existing closed store, and
    // it yields false just once. With an open store followed by two closed ones, the first closed
    // one gets the buy button and the second gets neither tile.
    const bool isForSale = exists && !isOpen && !std::exchange(saleOffered, true);

    image_categoryBtn.at(plot + 1)->setShown(isOpen);
    array_smallStoreSlot.at(plot)->setShown(isOpen);
    array_storeBuyBtnSlot.at(plot)->setShown(isForSale);
    if (isOpen) array_smallStoreSlot.at(plot)->set_SmallStoreSlot(plotLetter(plot), storeIDs[plot]);
    if (isForSale) array_storeBuyBtnSlot.at(plot)->set_buyBtn(storeIDs[plot], plot);
  }
  return storeIDs;
}

void KingdomInfoManager::set_SalesSuccessTotal(tKingdomTribe tribe, int district) {
  text_KindomBaseSalesSuccess->setText(
      StringEx::Format("{0} : {1}%", string_KingdomBaseSalesSuccess,
                       hub().kingdomData->district(tribe, district).f_PropLikeAblility_Total));
}

// The store page is refilled only when it is in front, but the plots and tab buttons are updated
// on either page, so that a newly opened store gets its tab at once.
void KingdomInfoManager::set_updateStoreInfo() {
  if (!isShown()) return;
  if (nowCategoryNum != kDistrictTab) fillStorePage();
  set_StoreState(t_kingdomTribe, districtNum);
}

void KingdomInfoManager::update_kingdomInfo() {
  if (isShown()) set_KingdomInfo(t_kingdomTribe, districtNum);
}

void KingdomInfoManager::update_kingdomFacilitiesProp(tKingdomTribe tribe, int district) {
  if (!isShown() || tribe != t_kingdomTribe || district != districtNum) return;
  component_KingdomInfo->set_kingdomFacilitiesSlot(tribe, district);
  set_SalesSuccessTotal(tribe, district);
}

void KingdomInfoManager::addFsRelic_toStore(int fsRelicID) {
  hub().storeDataComponent->Add_FSrelic_inStore(return_ActiveStoreinfoID(), fsRelicID);
  closeStoreLists();
}

void KingdomInfoManager::absFsRelic_toStore(int storeID, int fsRelicID) {
  hub().storeDataComponent->Abs_FSrelic_inStore(storeID, fsRelicID);
  // Removing a relic leaves the list of owned relics open, unlike adding one, so a list in view
  // needs its count brought up to date.
  FSrelicListManager& owned = *UI_FixedManager::Instance().Component_FSrelicList_forStoreInfo;
  if (owned.isShown()) owned.update_SlotCount(fsRelicID);
}

}  // namespace farshore
