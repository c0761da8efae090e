// The one way in which a guest's purchase changes what the player owns.
#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "core/hud/hud_manager.hpp"
#include "core/records/shared_records.hpp"
#include "core/shortcuts.hpp"
#include "core/text/unit_letters.hpp"
#include "economy/data/item_data.hpp"
#include "economy/data/storage_data.hpp"
#include "economy/stands/display_stands.hpp"
#include "economy/trading_day/sales_manager.hpp"
#include "kingdom/data/store_data.hpp"
#include "office/data/office_data_component.hpp"
#include "office/quests/quest_ids.hpp"

namespace farshore {

class_Return_BuyItemResult DataManager::set_BuyItem(tKingdomTribe t_KingdomTrib, int storeID,
                                                    int storageID, int storageItemID,
                                                    int /*lineNum*/, int itemBuyAmount) {
  const std::uint64_t extraAmount = storageData->dic_StorageItemDatas.at(storageID).i_ProductAmount;
  const float diaTip = storeDataComponent->dic_myStoreData.at(storeID).i_diaTip;
  const std::uint64_t ul_RealBuyAmount =
      std::min(static_cast<std::uint64_t>(itemBuyAmount), extraAmount);
  const auto realBuyAmount = static_cast<int>(ul_RealBuyAmount);
  const bool buyAllAmount = ul_RealBuyAmount == extraAmount;
  const BigInt takings = itemData->price(t_KingdomTrib, storageItemID) * ul_RealBuyAmount;

  storageData->edit_StorageData(t_KingdomTrib, buyAllAmount, storageID, ul_RealBuyAmount,
                                realBuyAmount);
  startingVariableIndexData->add_Dia_UpdateFixedUi_Top(diaTip);
  storageData->update_StorageQuestIndex(t_KingdomTrib, realBuyAmount);
  return {
      .s_moneyValue =
          utilClass_GoodsUnitCalculator::calculator_bigintToString_NoPoint_forAbelowDot(takings),
      .f_diaValue = diaTip,
      .i_buyAmount = realBuyAmount};
}

void StorageDataComponent::edit_StorageData(tKingdomTribe t_kingdomTribe, bool allAmount,
                                            int storageID, std::uint64_t Ul_itemAmount,
                                            int itemAmount) {
  class_StorageItemForm* entry = dic_StorageItemDatas.find(storageID);
  if (!entry) return logInfo(fmt::format("Storage has no entry {} to sell from", storageID));

  auto& hud = UI_FixedManager::Instance();
  auto& sales = UI_SalesCategoryManager::Instance();
  // The wallet reads the entry's item, so it is paid before the entry can go.
  hub().startingVariableIndexData->add_GoldCoin_UpdateFixedUi_Top(t_kingdomTribe, storageID,
                                                                  itemAmount);
  if (allAmount) {
    sales.set_stopDisplaying(storageID);
    hud.set_removeStorageItem(storageID);
    dic_StorageItemDatas.erase(storageID);
  } else {
    entry->i_ProductAmount -= Ul_itemAmount;
    sales.Component_DisplayStand->update_displayItemAmount(storageID);
    hud.update_storage_Amount(storageID);
  }
  hud.update_itemOrderSheet_itemAmount(storageID);
  abs_StoreageNowAmount_UpdateFixedUi_Top_ByInt(itemAmount);
}

void StorageDataComponent::update_StorageQuestIndex(tKingdomTribe t_kingdomTribe, int itemAmount) {
  if (std::ranges::find(kKingdoms, t_kingdomTribe) == kKingdoms.end()) return;
  hub().officeData->Quest_Update_AccumulateQuestIndex(quest::soldIn(t_kingdomTribe), itemAmount);
}

}  // namespace farshore
