#include "economy/data/storage_data.hpp"

#include <limits>

#include "core/data/tuning.hpp"
#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "core/hud/hud_manager.hpp"
#include "core/hud/refresh_book.hpp"
#include "core/shortcuts.hpp"
#include "economy/data/item_data.hpp"
#include "kingdom/data/kingdom_data.hpp"
#include "office/data/office_data_component.hpp"
#include "office/quests/quest_ids.hpp"

namespace farshore {

void StorageDataComponent::set_MaxStorageAmount(std::uint64_t storageMax) {
  Goods_StorageCount.max_ItemAmount = storageMax;
}

void StorageDataComponent::update_StorageMaxAmount() {
  set_MaxStorageAmount(hub().officeData->return_CalculStorageMaxBuff());
  UI_FixedManager::Instance().update_fixedUi_GoldStorage();
}

void StorageDataComponent::write_StorageData(int itemID, const BigInt& itemCost,
                                             std::uint64_t itemAmount) {
  const int storageID =
      addEntry(itemID, itemCost, itemAmount, hub().itemData->item(itemID).i_ExpirationDate);
  ActiveFalseCategory_UpdateManager::Instance().update_Storage_NewItem_Variable(storageID);
  add_StorageNowAmount_UpdateFixedUi_Top(itemAmount);
  hub().startingVariableIndexData->abs_GoldCoin_UpdateFixedUi_Top(itemCost, itemAmount);
}

void StorageDataComponent::edit_DispasalStorageItem(int storageId, int /*itemID*/,
                                                    const BigInt& itemBuyCost,
                                                    std::uint64_t itemAmount) {
  auto& hud = UI_FixedManager::Instance();
  hub().startingVariableIndexData->add_GoldCoin_UpdateFixedUi_Top(itemBuyCost, itemAmount);
  hud.set_removeStorageItem(storageId);
  dic_StorageItemDatas.erase(storageId);
  hud.update_itemOrderSheet_itemAmount(storageId);
  hub().kingdomData->check_DisposalItem_isDisplaying(storageId);
  abs_StoreageNowAmount_UpdateFixedUi_Top(itemAmount);
}

void StorageDataComponent::update_ExpirationDate() {
  for (auto& [id, entry] : dic_StorageItemDatas) {
    if (entry.expirationDate > 0) --entry.expirationDate;
  }
}

void StorageDataComponent::set_Extended_ExpirationDate(int storageID) {
  class_StorageItemForm* entry = dic_StorageItemDatas.find(storageID);
  if (!entry) return;
  entry->expirationDate += Singletone::ExpirationExtendedDate;
  --entry->expirationExtendedCount;
  UI_FixedManager::Instance().update_Storage_ExtendedExpirationDate(storageID);
  saveProgress();
}

void StorageDataComponent::add_buyFSrelic(int fsRelicItemID) {
  if (!dic_FSrelicItem_userHave.contains(fsRelicItemID))
    dic_FSrelicItem_userHave.add(fsRelicItemID, {});
  ++dic_FSrelicItem_userHave.at(fsRelicItemID).i_HaveAmount;
  UI_FixedManager::Instance().activeCheck_Storage_forUpdateFsRelic(fsRelicItemID);
}

void StorageDataComponent::add_fsRelicUseCount(int fsRelicItemID) {
  if (auto* holding = dic_FSrelicItem_userHave.find(fsRelicItemID)) ++holding->i_UseAmount;
}

void StorageDataComponent::abs_fsRelicUseCount(int fsRelicItemID) {
  if (auto* holding = dic_FSrelicItem_userHave.find(fsRelicItemID)) --holding->i_UseAmount;
}

std::array<BigInt, 2> StorageDataComponent::return_NomalProductPropertyValue() const {
  BigInt goods;
  BigInt relicGoods;
  for (const auto& [id, entry] : dic_StorageItemDatas) {
    const tItemPanelType type = hub().itemData->item(entry.i_ItemID).t_PanelType;
    const BigInt value = entry.bigI_BuyCost * entry.i_ProductAmount;
    if (type == tItemPanelType::item) goods += value;
    if (type == tItemPanelType::FarshoreRelic) relicGoods += value;
  }
  return {goods, relicGoods};
}

int StorageDataComponent::addEntry(int itemID, const BigInt& buyCost, std::uint64_t amount,
                                   int daysLeft) {
  // Once the counter has wrapped, an old entry may still hold the next id.
  while (dic_StorageItemDatas.contains(storageID_accumulateCount)) plus_StorageID_accumulateCount();
  const int storageID = storageID_accumulateCount;
  dic_StorageItemDatas.add(storageID, {storageID, itemID, buyCost, amount, daysLeft});
  plus_StorageID_accumulateCount();
  return storageID;
}

void StorageDataComponent::plus_StorageID_accumulateCount() {
  int& next = storageID_accumulateCount;
  next = next == std::numeric_limits<int>::max() ? 0 : next + 1;
}

void StorageDataComponent::add_StorageNowAmount(std::uint64_t amount) {
  Goods_StorageCount.now_ItemAmount += amount;
}

void StorageDataComponent::add_StorageNowAmount_UpdateFixedUi_Top(std::uint64_t amount) {
  add_StorageNowAmount(amount);
  UI_FixedManager::Instance().update_fixedUi_GoldStorage();
}

void StorageDataComponent::abs_StoreageNowAmount_UpdateFixedUi_Top(std::uint64_t amount) {
  BigInt& fill = Goods_StorageCount.now_ItemAmount;
  fill = std::max<BigInt>(fill - amount, 0);
  UI_FixedManager::Instance().update_fixedUi_GoldStorage();
  hub().officeData->Quest_Update_AccumulateQuestIndex(quest::kGoodsMoved, amount);
}

void StorageDataComponent::abs_StoreageNowAmount_UpdateFixedUi_Top_ByInt(int amount) {
  abs_StoreageNowAmount_UpdateFixedUi_Top(static_cast<std::uint64_t>(amount));
}

}  // namespace farshore
