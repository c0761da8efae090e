/*
 * Copies live game data into the records of the local save, turning enums into integers and big
 * costs into text. The initialize methods clear each list before they refill it, so a repeated
 * call replaces the old entries instead of adding to them.
 */
#include "core/dormant_saves/local_records.hpp"

#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "economy/data/item_price.hpp"
#include "economy/data/storage_entry.hpp"
#include "office/tutorials/tutorial_data_component.hpp"
#include "tables/core_and_simulation/goods_tables.hpp"

namespace farshore {

class_saveItemCostData class_saveItemCostData::of(const class_itemCostDataForm& price) {
  return {price.savedForm().list_CostData, static_cast<int>(price.t_FluctuationScenario)};
}

class_saveStorageForm class_saveStorageForm::of(const class_StorageItemForm& entry) {
  // The cost is a BigInt in the game, so it is saved as text.
  return {entry.i_storageID, entry.i_ItemID, toString(entry.bigI_BuyCost), entry.i_ProductAmount,
          entry.expirationDate};
}

void Class_LocalSaveSystem::initialize_TutorialCheckToList() {
  AllTutorialEnd = hub().tutorialData->tutorialEndcheck;
  list_TutorialPartEnd.clear();
}

void Class_LocalSaveSales::initialize_SaveItemCostDatas(
    const OrderedMap<tKingdomTribe, OrderedMap<int, class_itemCostDataForm>>& dic_ItemCostDatas) {
  // The ids must be complete before pricesIn runs, because it walks them to set the order of all
  // three price lists.
  itemIDs.clear();
  for (const auto row : D_ItemInfo::rows()) itemIDs.push_back(row.f_iID());

  const auto pricesIn = [&](tKingdomTribe market) {
    std::vector<class_saveItemCostData> prices;
    prices.reserve(itemIDs.size());
    for (const int itemID : itemIDs) {
      // Each good in the table needs an entry in the market's map, for all three markets.
      prices.push_back(class_saveItemCostData::of(dic_ItemCostDatas.at(market).at(itemID)));
    }
    return prices;
  };
  human_ItemCost = pricesIn(tKingdomTribe::human);
  elf_ItemCost = pricesIn(tKingdomTribe::elf);
  orc_ItemCost = pricesIn(tKingdomTribe::orc);
}

void Class_LocalSaveSales::initialize_SaveStoryEvent(
    const OrderedMap<tKingdomTribe, std::string>& dic_StoryEvent, int /*storyCount*/) {
  list_StorySave.clear();
  // Entries follow the map's order, one for each tribe in it.
  for (const auto& [tribe, eventID] : dic_StoryEvent) {
    list_StorySave.push_back({static_cast<int>(tribe), eventID});
  }
}

void Class_LocalSaveSales::initialize_NewsRecord(const std::vector<class_NewsRecord>& newRecord) {
  List_NewsSave.clear();
  for (const auto& news : newRecord) {
    List_NewsSave.push_back({news.newsDate, static_cast<int>(news.t_kingdomTribe), news.newsID});
  }
}

}  // namespace farshore
