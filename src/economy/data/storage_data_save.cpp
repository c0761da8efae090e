// Storage at launch, and its save file.
#include "core/hub/data_manager.hpp"
#include "core/records/save_forms.hpp"
#include "core/shortcuts.hpp"
#include "economy/data/item_data.hpp"
#include "economy/data/storage_data.hpp"
#include "kingdom/data/kingdom_data.hpp"
#include "kingdom/data/store_data.hpp"
#include "office/data/office_data_component.hpp"
#include "platform/host.hpp"
#include "platform/storage/save_file.hpp"
#include "tables/core_and_simulation/goods_tables.hpp"
#include "tables/progression/relic_tables.hpp"

namespace farshore {
namespace {

using SavedEntries = OrderedMap<int, es_StorageProductSaveForm>;
using SavedRelics = OrderedMap<int, int>;

bool isSaneCount(int count) { return count >= 0 && count < StorageDataComponent::kAbsurdCount; }

}  // namespace

void StorageDataComponent::check_Initialize() {
  if (std::exchange(isStartInitialize, true)) return;
  hub().itemData->check_Initialize();
  hub().officeData->check_isStartInitialize();
  set_MaxStorageAmount(hub().officeData->return_CalculStorageMaxBuff());
  ES_StorageData = &host().saves.open(FileName_StorageSaveData);
  if (ES_StorageData->exists()) {
    loadEntries();
    loadRelics();
  } else {
    seedNewGame();
  }
  hub().kingdomData->clearDisplaysMissingFromStorage();
}

void StorageDataComponent::seedNewGame() {
  D_StartingItem::readRows([&](const D_StartingItem& row) {
    const class_ItemInfoDataForm& item = hub().itemData->item(row.f_ID());
    const auto amount = static_cast<std::uint64_t>(row.f_iItemAmount());
    addEntry(item.i_ID, item.bigI_BaseCost, amount, item.i_ExpirationDate + kStartingGraceDays);
    add_StorageNowAmount(amount);
  });
  writeEntries();
  ES_StorageData->sync();
}

void StorageDataComponent::loadEntries() {
  const SaveFile& file = *ES_StorageData;
  storageID_accumulateCount = file.get<int>(fKey_StorageIdCount);
  if (storageID_accumulateCount < 0) throw file.damaged(fKey_StorageIdCount, "is negative");
  for (const auto& [id, saved] : file.get<SavedEntries>(fKey_Product)) {
    const auto require = [&file, id = id](bool holds, std::string_view problem) {
      if (!holds) throw file.damaged(fKey_Product, fmt::format("entry {} {}", id, problem));
    };
    const class_ItemInfoDataForm* item = hub().itemData->dic_ItemInfoDatas.find(saved.i_ItemID);
    const auto buyCost = tryParseBigInt(saved.s_BuyCost);
    require(id >= 0 && id == saved.i_StorageID, "has a wrong id");
    // Goods that the table lacks: a damage, or their row was taken out of it or made no goods.
    if (!item || !item->isTraded()) {
      throw file.beyondTheTables(
          fKey_Product, fmt::format("entry {} holds unknown goods", id),
          {fmt::format("goods {}", saved.i_ItemID), D_ItemInfo::MetaDefault().file(), "has no"});
    }
    require(buyCost && *buyCost >= 0, "has no usable cost");
    require(isSaneCount(saved.i_ExpirationDate) && isSaneCount(saved.i_ExpirationExtened),
            "has an absurd expiry");
    dic_StorageItemDatas.add(id, {id, saved.i_ItemID, *buyCost, saved.i_ProductAmount,
                                  saved.i_ExpirationDate, saved.i_ExpirationExtened});
    add_StorageNowAmount(saved.i_ProductAmount);
  }
}

// Only the number owned is saved; the number placed is counted from the stores.
void StorageDataComponent::loadRelics() {
  hub().storeDataComponent->check_Initialize();
  const SavedRelics saved = ES_StorageData->has(fKey_fsRelic)
                                ? ES_StorageData->get<SavedRelics>(fKey_fsRelic)
                                : SavedRelics();
  for (const auto& [id, owned] : saved) {
    const std::string problem = fmt::format("cannot hold {} of relic {}", owned, id);
    if (!hub().itemData->dic_FSrelicItem_infoData.contains(id)) {
      throw ES_StorageData->beyondTheTables(
          fKey_fsRelic, problem,
          {fmt::format("relic {}", id), D_relicInfo::MetaDefault().file(), "has no row of"});
    }
    if (!isSaneCount(owned)) throw ES_StorageData->damaged(fKey_fsRelic, problem);
    dic_FSrelicItem_userHave.add(id, {}).i_HaveAmount = owned;
  }
  for (const auto& [storeID, store] : hub().storeDataComponent->dic_myStoreData) {
    for (const int relic : store.list_FSrelic) {
      const auto* holding = dic_FSrelicItem_userHave.find(relic);
      if (!holding || holding->i_UseAmount == holding->i_HaveAmount) {
        throw ES_StorageData->damaged(
            fKey_fsRelic, fmt::format("lacks relic {}, which store {} holds", relic, storeID));
      }
      add_fsRelicUseCount(relic);
    }
  }
}

void StorageDataComponent::writeEntries() {
  SavedEntries entries;
  for (const auto& [id, entry] : dic_StorageItemDatas) {
    entries.add(id, {id, entry.i_ItemID, toString(entry.bigI_BuyCost), entry.i_ProductAmount,
                     entry.expirationDate, entry.expirationExtendedCount});
  }
  ES_StorageData->set(fKey_StorageIdCount, storageID_accumulateCount);
  ES_StorageData->set(fKey_Product, entries);
}

void StorageDataComponent::update_ESdata() {
  writeEntries();
  SavedRelics relics;
  for (const auto& [id, holding] : dic_FSrelicItem_userHave) relics.add(id, holding.i_HaveAmount);
  ES_StorageData->set(fKey_fsRelic, relics);
  ES_StorageData->sync();
}

}  // namespace farshore
