/*
 * Changes the kingdoms' records while the game runs and passes each change on to the screens,
 * stores and quests that depend on it. Upgrades and openings follow one path: test, change the
 * record, then tell the others, which may read the record back. A display stand holds only the ID
 * of a storage entry, so the goods on it are looked up in storage, and the two have to be kept in
 * step. Nothing here writes the save; that is update_ESdata().
 */
#include "kingdom/data/kingdom_data.hpp"

#include <algorithm>

#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "core/hud/hud_manager.hpp"
#include "core/hud/refresh_book.hpp"
#include "core/shortcuts.hpp"
#include "economy/data/storage_data.hpp"
#include "economy/trading_day/sales_manager.hpp"
#include "kingdom/data/store_data.hpp"
#include "kingdom/data/store_levels.hpp"
#include "kingdom/town_panel/town_panel.hpp"
#include "kingdom/view/kingdom_manager.hpp"
#include "office/data/office_data_component.hpp"
#include "office/quests/quest_ids.hpp"
#include "shop/services/analytics_manager.hpp"
#include "tables/core_and_simulation/kingdom_tables.hpp"

namespace farshore {

namespace {

// A facility's cost factor counts in whole tenths, so that the price stays a whole number.
constexpr int kTenths = 10;

// Clears the record alone. A caller with the kingdom on screen must clear the goods' pictures as
// well, as edit_delete_DisplayData() does.
void clearMark(class_KingdomView_and_DisplayDataForm& realm) {
  realm.b_isDisplaying = false;
  realm.storageID = 0;
}

void reportDistrictOpened(tKingdomTribe tribe, int districtNum) {
  OfficeDataComponent& office = *hub().officeData;
  // District 0 is the opening of the kingdom itself and has quests of its own for elf and orc. A
  // later district reports how many that makes: number 2 is the third, so 3.
  if (districtNum > 0) {
    office.Quest_Update_AccumulateQuestIndex(quest::districtsOf(tribe), districtNum + 1);
  } else if (tribe == tKingdomTribe::elf) {
    office.Quest_Update_AccumulateQuestIndex(quest::kElfKingdomOpened, 1);
  } else if (tribe == tKingdomTribe::orc) {
    office.Quest_Update_AccumulateQuestIndex(quest::kOrcKingdomOpened, 1);
  }
  AnalyticsEventLogManager::Instance().fb_AnalysticLogEvent(
      fmt::format("KingdomOpen_{}_{}", enumName(tribe), districtNum));
}

}  // namespace

class_KingdomView_and_DisplayDataForm& KingdomDataComponent::kingdom(tKingdomTribe tribe) {
  return dic_KingdomView_and_DisplayData.at(tribe);
}

es_DistrictForm& KingdomDataComponent::district(tKingdomTribe tribe, int districtNum) {
  return kingdom(tribe).list_KingdomDistrict.at(districtNum);
}

const KingdomDataComponent::FacilityLevels& KingdomDataComponent::facilityLevels(
    tKingdomTribe tribe, tKingdomProp prop) const {
  return dic_KingdomPropLvData.at(tribe).at(prop);
}

float KingdomDataComponent::likeAbilityOf(tKingdomTribe tribe, tKingdomProp prop, int level) const {
  return level > 0 ? facilityLevels(tribe, prop).at(level - 1).f_LikeAbilityBuff : 0;
}

// Adds up from zero, so it can be repeated freely. It has to run after any change to dic_PropLv,
// because the total is stored and not worked out when read.
void KingdomDataComponent::set_PropLikeAbility_Total(tKingdomTribe tribe) {
  for (es_DistrictForm& place : kingdom(tribe).list_KingdomDistrict) {
    place.f_PropLikeAblility_Total = 0;
    for (const auto& [prop, level] : place.dic_PropLv) {
      place.f_PropLikeAblility_Total += likeAbilityOf(tribe, prop, level);
    }
  }
}

BigInt KingdomDataComponent::calcurate_propCost(tKingdomTribe tribe, tKingdomProp prop,
                                                int districtNum, int presentLv) const {
  // Level L is at index L - 1, so index presentLv is the level after it. At the highest level
  // there is none, and the caller must not ask.
  const class_KingdomPropLvDataForm& next = facilityLevels(tribe, prop).at(presentLv);
  const int startStoreLv = next.i_startCostAsStoreLv;
  const int lvScale = static_cast<int>(next.f_CostScale * kTenths);
  // Multiplied before it is divided, so that the tenths are not lost: a factor of 1.5 becomes 15,
  // and a store cost of 200 gives 200 * 15 / 10 = 300.
  return storeLevel(tribe, districtNum, startStoreLv).bI_Cost * lvScale / kTenths;
}

void KingdomDataComponent::set_PropLvUp_orOpen(tKingdomTribe tribe, int districtNum,
                                               tKingdomProp prop, int presentLv) {
  // Comes before the price, which has no row to read at the highest level.
  if (presentLv == std::ssize(facilityLevels(tribe, prop))) return;
  const BigInt cost = calcurate_propCost(tribe, prop, districtNum, presentLv);
  // Asked before anything is changed, so a refusal leaves level, stores and views as they were.
  if (!hub().startingVariableIndexData->abs_GoldCoin_CheckPossible(cost)) return;

  // Raises the stored level, while the price and the quest go by presentLv, so the two must be
  // equal on entry. With both at 2, the price is that of level 3 and the quest hears 3.
  ++district(tribe, districtNum).dic_PropLv.at(prop);
  // Before the stores are updated, so that they find the new total.
  set_PropLikeAbility_Total(tribe);
  hub().storeDataComponent->update_Store_byKindomPropUpgrade(tribe, districtNum);
  townPanel().update_kingdomFacilitiesProp(tribe, districtNum);
  KingdomManager::Instance().update_KingdomBG(tribe, districtNum, prop, presentLv);
  playEffect(tSoundEffect::promotion);
  hub().officeData->Quest_Update_AccumulateQuestIndex(quest::kFacilityLevel, presentLv + 1);
}

void KingdomDataComponent::update_KingdomData(tKingdomTribe tribe, int districtNum) {
  // Only the first opening in a kingdom does this; for a further district just the steps below
  // remain.
  if (!kingdom(tribe).isOpen()) {
    kingdom(tribe).t_ActiveCheck = tActiveCheck::unlock;
    UI_SalesCategoryManager::Instance().update_Active_DisplayStand(tribe);
    // Its market opens with it, and the lists of goods show a dash there until they are redrawn.
    UI_FixedManager::Instance().update_storageCost();
    ActiveFalseCategory_UpdateManager::Instance().Update_WholeSaleStore_Price();
  }
  district(tribe, districtNum).isDistrictOpen = true;
  KingdomManager::Instance().update_unlock_Kingdom(tribe, districtNum);
  reportDistrictOpened(tribe, districtNum);
}

// A save is refused unless its open districts come first, so after loading this is also the index
// of the first closed one.
int KingdomDataComponent::return_OpenDistrictCount(tKingdomTribe tribe) const {
  return static_cast<int>(
      std::ranges::count_if(dic_KingdomView_and_DisplayData.at(tribe).list_KingdomDistrict,
                            &es_DistrictForm::isDistrictOpen));
}

void KingdomDataComponent::edit_write_DisplayData(tKingdomTribe tribe, int storageID) {
  const int itemID = hub().storageData->dic_StorageItemDatas.at(storageID).i_ItemID;
  kingdom(tribe).b_isDisplaying = true;
  kingdom(tribe).storageID = storageID;
  KingdomManager::Instance().set_SalesItemSpriteAllStore(tribe, itemID);
}

void KingdomDataComponent::edit_delete_DisplayData(tKingdomTribe tribe) {
  clearMark(kingdom(tribe));
  KingdomManager::Instance().set_inActiveAllSalesItemSprite(tribe);
}

void KingdomDataComponent::check_DisposalItem_isDisplaying(int ItemID) {
  // Goes through all the kingdoms, as several stands may show the same item. Only the records
  // change, not the map's keys, so the loop stays valid.
  for (const auto& [tribe, realm] : dic_KingdomView_and_DisplayData) {
    if (!realm.displays(ItemID)) continue;
    edit_delete_DisplayData(tribe);
    UI_SalesCategoryManager::Instance().add_DisposalItem(tribe);
  }
}

void KingdomDataComponent::Update_DisplayItem_ExpirationDate() {
  UI_SalesCategoryManager& sales = UI_SalesCategoryManager::Instance();
  for (const auto& [tribe, realm] : dic_KingdomView_and_DisplayData) {
    // Has to come first: an empty stand's storageID is 0 once cleared, and need not name an entry
    // that at() could find.
    if (!realm.b_isDisplaying) continue;
    if (hub().storageData->dic_StorageItemDatas.at(realm.storageID).expirationDate <= 0) {
      sales.set_stopDisplaying(realm.storageID);
    } else {
      sales.update_ExpirationDate(tribe);
    }
  }
}

void KingdomDataComponent::clearDisplaysMissingFromStorage() {
  for (auto& [tribe, realm] : dic_KingdomView_and_DisplayData) {
    // Run before storage is loaded, this would empty the stands. A stand that shows nothing may be
    // cleared too, which changes nothing that is displayed.
    if (!hub().storageData->dic_StorageItemDatas.contains(realm.storageID)) clearMark(realm);
  }
}

void KingdomDataComponent::set_LostAricleData(int rowIndex) {
  const auto article = D_lostArticle::GetEntity(rowIndex);
  const auto amount = static_cast<float>(article.f_amount());
  StartingVariableDataComponent& wallet = *hub().startingVariableIndexData;
  // Diamonds and flowers go to the wallet, each with its own type of amount; other goods are
  // handed to the office with their kind.
  switch (article.f_tGoods()) {
    case tGoods::dia: wallet.add_Dia_UpdateFixedUi_Top(amount); break;
    case tGoods::flower: wallet.add_Flower_UpdateFixedUi_Top(article.f_amount()); break;
    default: hub().officeData->add_LostAricle(article.f_tGoods(), amount);
  }
}

}  // namespace farshore
