/*
 * Makes a late game by starting an ordinary one, writing straight into its data components and
 * saving the result. Districts, stores, clerks, goods and purse are filled in without a tap on any
 * screen. It can also take a snapshot of the stock of a running game and put it back later.
 */
#include "playtest/built_out_game.hpp"

#include <span>

#include "clerks/data/clerk_data.hpp"
#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "economy/data/item_data.hpp"
#include "economy/data/storage_data.hpp"
#include "kingdom/data/kingdom_data.hpp"
#include "kingdom/data/store_data.hpp"
#include "kingdom/data/store_levels.hpp"
#include "office/data/office_data_component.hpp"

namespace playtest {
namespace {

using namespace farshore;

constexpr std::uint64_t kStockPerStand = 150'000;
constexpr int kStorageResearchLevel = 900;
constexpr int kDormitoryResearchLevel = 40;

// `count` must not exceed the number of districts in any kingdom, as the span is cut without a
// check.
void openDistricts(int count) {
  KingdomDataComponent& kingdoms = *hub().kingdomData;
  for (auto& [tribe, kingdom] : kingdoms.dic_KingdomView_and_DisplayData) {
    kingdom.t_ActiveCheck = tActiveCheck::unlock;
    for (es_DistrictForm& district : std::span(kingdom.list_KingdomDistrict).first(count)) {
      district.isDistrictOpen = true;
      for (auto& [facility, level] : district.dic_PropLv) {
        // The top level is the number of entries in the facility's table: 5 entries give level 5.
        level = static_cast<int>(kingdoms.facilityLevels(tribe, facility).size());
      }
    }
  }
}

// Draws until an identity of the tribe comes up, so the tribe must be among those that can be
// drawn.
int recruitOf(tKingdomTribe tribe) {
  ClerkDataComponent& clerks = *hub().clerkData;
  int identity = clerks.drawIdentity();
  while (clerks.dic_Clerk_Identity.at(identity).t_KingdomTribe != tribe)
    identity = clerks.drawIdentity();
  clerks.inApp_AddNewClerk({identity});
  // The clerk just added is recognised by the highest ID, which holds as long as IDs are given out
  // in rising order.
  return std::ranges::max(clerks.dic_MyClerk.keys());
}

void openAndStaffStores(int districts) {
  for (auto& [id, store] : hub().storeDataComponent->dic_myStoreData) {
    // Districts count from 0 here: with `districts` at 2, the stores of 0 and 1 are opened, the
    // same two that openDistricts takes.
    if (store.districtNum >= districts) continue;
    store.t_ActiveCheck = tActiveCheck::unlock;
    store.storeLvID = topStoreLevel(store.t_KingdomTribe, store.districtNum);
    for (int slot = 0; slot < kStaffPerStore; ++slot) {
      // A post that is already filled keeps its clerk.
      if (store.return_arrayIsWorking(slot)) continue;
      store.check_andAdd_WorkingClerkValid(slot, recruitOf(store.t_KingdomTribe));
    }
  }
}

// Each stand gets one of the last goods of the catalogue, which are the dearest.
void stockEveryStand() {
  std::vector<const class_ItemInfoDataForm*> goods;
  for (const auto& [id, item] : hub().itemData->dic_ItemInfoDatas) {
    if (item.t_PanelType == tItemPanelType::item) goods.push_back(&item);
  }
  std::ranges::stable_sort(goods, {}, &class_ItemInfoDataForm::i_LicenseLevel);
  // This has to come before the loop below, which takes goods off the back, where the highest
  // licence level stands.
  hub().startingVariableIndexData->set_LicenseLv(goods.back()->i_LicenseLevel + 1);

  StorageDataComponent& storage = *hub().storageData;
  for (auto& [tribe, kingdom] : hub().kingdomData->dic_KingdomView_and_DisplayData) {
    kingdom.b_isDisplaying = true;
    // The counter holds the ID that the next entry will get, so it is read before the write.
    kingdom.storageID = storage.storageID_accumulateCount;
    storage.write_StorageData(goods.back()->i_ID, goods.back()->bigI_BaseCost, kStockPerStand);
    // The next stand gets other goods. There must be at least as many goods as kingdoms.
    goods.pop_back();
  }
}

void fillThePurse() {
  auto& wallet = *hub().startingVariableIndexData;
  wallet.Goods_GoldCoin = pow(BigInt(10), 18);
  wallet.Goods_RedDia = 50'000;
  wallet.Goods_Flower = 5'000;
}

}  // namespace

// Only the records are changed, and not the running scene: the next launch builds it from them.
void saveBuiltOutGame(const Setup& setup, int districts) {
  HeadlessGame game(setup);
  game.start();

  auto& research = hub().officeData->dic_Class_ResearchEntryData;
  research.at(tGoods::storage).nowLv = kStorageResearchLevel;
  research.at(tGoods::dormitory).nowLv = kDormitoryResearchLevel;
  openDistricts(districts);
  openAndStaffStores(districts);
  stockEveryStand();
  fillThePurse();
  if (!saveProgress()) throw Failure("the built-out game could not be saved");
}

// Entries and fill are copied together, because one without the other would no longer agree. The
// function keeps a reference to the storage, so it must not be called once that game is gone.
std::function<void()> rememberStock() {
  StorageDataComponent& storage = *hub().storageData;
  return [&storage, entries = storage.dic_StorageItemDatas, fill = storage.Goods_StorageCount] {
    storage.dic_StorageItemDatas = entries;
    storage.Goods_StorageCount = fill;
  };
}

}  // namespace playtest
