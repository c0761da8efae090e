/*
 * Changes the stores and keeps their stats in step. A change to staff, level or relics edits the
 * record first and then goes through recompute, which rebuilds the stats from the level's row, the
 * seated clerks, the district's facilities and the relics. Nothing is added to old totals, so a
 * repeated recompute gives the same result. The results then go to the town panel, the kingdom
 * view or the quests, as the change requires. No method here calls update_ESdata, so saving is a
 * separate step.
 */
#include "kingdom/data/store_data.hpp"

#include <algorithm>

#include "clerks/data/clerk_data.hpp"
#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "core/hud/hud_manager.hpp"
#include "core/shortcuts.hpp"
#include "economy/data/item_data.hpp"
#include "economy/data/storage_data.hpp"
#include "kingdom/data/kingdom_data.hpp"
#include "kingdom/data/store_levels.hpp"
#include "kingdom/town_panel/hire_list.hpp"
#include "kingdom/town_panel/town_panel.hpp"
#include "kingdom/view/kingdom_manager.hpp"
#include "office/data/office_data_component.hpp"
#include "office/quests/quest_ids.hpp"

namespace farshore {

namespace {

// Adds one relic buff to stats that are already worked out. The cast cuts the fraction off, so a
// buyAmount of 1.9 raises both ends of the range by 1.
void applyBuff(class_StoreDataForm& store, const class_ItemBuff& buff) {
  switch (buff.t_Buff) {
    case tBuff::buyAmount:
      for (int& end : store.arrayInt_Mini_Max_guestBuyAmount) {
        end += static_cast<int>(buff.buffIndex);
      }
      break;
    case tBuff::tradeSpeed:
      // The limit holds after each buff: 3 seconds less 1.5 gives 2, not 1.5.
      store.f_StoreSpeed = std::max(store.f_StoreSpeed - buff.buffIndex, kShortestSaleSeconds);
      break;
    case tBuff::coolLuck:
      store.f_LikeAblility = std::min(store.f_LikeAblility + buff.buffIndex, kHighestLikeAbility);
      break;
    case tBuff::diaTip: store.i_diaTip += buff.buffIndex; break;
    case tBuff::none: break;
  }
}

// Says whether the clerk sat there.
bool vacate(class_StoreDataForm& store, int slot, int clerkID) {
  if (store.arrayClass_StaffData.at(slot).clerkID != clerkID) return false;
  store.set_notWorkingClerk(slot);
  return true;
}

}  // namespace

void StoreDataComponent::set_StoreAbility() {
  // Both loads end by calling this, in either order. The first call returns here, and the second
  // finds both flags set and does the work.
  if (!isES_DataLoad || !isFbClerkDataLoad) return;
  for (const auto& [id, store] : dic_myStoreData) recompute(store);
}

// The tribe and district must be the store's own, since they choose the level row and the
// facilities. The relics come last: the four setters before them assign their stat afresh and
// would wipe out a buff applied earlier.
void StoreDataComponent::update_StoreStat(tKingdomTribe tribe, int district, int storeID) {
  class_StoreDataForm& store = dic_myStoreData.at(storeID);
  const Class_StoreLvData& level = storeLevel(tribe, district, store.storeLvID);
  set_StoreSpeed(store, level);
  set_StoreBuyAmount(store, level);
  set_LikeAblilty(store, hub().kingdomData->district(tribe, district).f_PropLikeAblility_Total);
  set_DiaTip(store);
  set_Fsrelic(store);
}

// Looks the store up again by its id, so callers can pass a const entry while they loop over the
// dictionary. No entry is added or removed on the way.
void StoreDataComponent::recompute(const class_StoreDataForm& store) {
  update_StoreStat(store.t_KingdomTribe, store.districtNum, store.storeID);
}

void StoreDataComponent::recomputeAndShow(const class_StoreDataForm& store) {
  recompute(store);
  townPanel().set_updateStoreInfo();
}

// Each clerk shortens the sale: a level time of 10 seconds with clerks worth 1.5 and 2 gives 6.5.
// The limit is applied after the sum, and set_Fsrelic may shorten the time further.
void StoreDataComponent::set_StoreSpeed(class_StoreDataForm& store,
                                        const Class_StoreLvData& level) const {
  float seconds = level.storeSpeed;
  for (const int clerk : store.workingClerks()) {
    seconds -= DataManagerClerk->get_Clerk_Speed_byGrade(clerk);
  }
  store.f_StoreSpeed = std::max(seconds, kShortestSaleSeconds);
}

void StoreDataComponent::set_StoreBuyAmount(class_StoreDataForm& store,
                                            const Class_StoreLvData& level) const {
  int extra = 0;
  for (const int clerk : store.workingClerks()) {
    extra += DataManagerClerk->get_Clerk_BuyAmount_byGrade(clerk);
  }
  // Both ends move by the same sum, so clerks never change the width of the range: 2 to 5 with 3
  // extra is 5 to 8.
  store.arrayInt_Mini_Max_guestBuyAmount = {level.iStorePurchaeQuantityMini + extra,
                                            level.iStorePurchaseQuantityMax + extra};
}

void StoreDataComponent::set_LikeAblilty(class_StoreDataForm& store, float ofFacilities) const {
  float percent = ofFacilities;
  for (const int clerk : store.workingClerks()) {
    percent += DataManagerClerk->get_Clerk_LikeAbility_byGrade(clerk);
  }
  store.f_LikeAblility = std::min(percent, kHighestLikeAbility);
}

void StoreDataComponent::set_DiaTip(class_StoreDataForm& store) const {
  // The loop adds straight to the field, so without this reset the tips would grow with each
  // recompute.
  store.i_diaTip = 0;
  for (const int clerk : store.workingClerks()) {
    store.i_diaTip += DataManagerClerk->get_Clerk_DiaTip_byGrade(clerk);
  }
}

// A relic that is listed twice counts twice. An id without item data throws, which is why
// checkSaved turns such ids away on loading.
void StoreDataComponent::set_Fsrelic(class_StoreDataForm& store) {
  for (const int relic : store.list_FSrelic) {
    for (const auto& buff : hub().itemData->dic_FSrelicItem_infoData.at(relic).list_Buff) {
      applyBuff(store, buff);
    }
  }
}

// Recomputes the whole kingdom whatever the district. That is correct for the other districts too,
// as each store reads its own facilities.
void StoreDataComponent::update_Store_byKindomPropUpgrade(tKingdomTribe tribe, int /*district*/) {
  for (const auto& [id, store] : dic_myStoreData) {
    if (store.t_KingdomTribe == tribe) recompute(store);
  }
}

void StoreDataComponent::set_ClerkToStore(int storeID, tKingdomTribe tribe, int clerkID) {
  class_StoreDataForm& store = dic_myStoreData.at(storeID);
  // Slot 0 is filled first. With both slots taken this picks slot 1, and the next line gives up.
  // Asking also frees a slot whose clerk is gone.
  const int slot = store.return_arrayIsWorking(0) ? 1 : 0;
  if (store.return_arrayIsWorking(slot)) return;
  // Seated twice, a clerk would make the store file unreadable at the next launch.
  for (auto& [id, other] : dic_myStoreData) {
    const std::vector<int> seated = other.workingClerks();
    if (std::ranges::find(seated, clerkID) != seated.end()) return;
  }

  store.check_andAdd_WorkingClerkValid(slot, clerkID);
  KingdomManager::Instance().update_WorkingClerk(tribe, store.districtNum, storeID);
  recomputeAndShow(store);
  UI_FixedManager::Instance().Component_ClerkList_forStoreInfo->hide();
}

void StoreDataComponent::fire_ClerkToStore(int storeID, int clerkID) {
  class_StoreDataForm& store = dic_myStoreData.at(storeID);
  bool fired = false;
  // The operator |= does not stop at the first hit, so both slots are tried.
  for (int slot = 0; slot < kStaffPerStore; ++slot) fired |= vacate(store, slot, clerkID);
  if (fired) recomputeAndShow(store);
}

// Must run before any other recompute once the clerks have left dic_MyClerk: workingClerks would
// empty their slots, and they would be missing from the result. For the same reason each store is
// recomputed only after all its slots are searched.
std::vector<class_returnRetiredClerk>
StoreDataComponent::check_workingClerk_inPromotionMaterialClerk(
    const std::vector<class_RetiredClerk>& retired) {
  std::vector<class_returnRetiredClerk> freed;
  for (auto& [id, store] : dic_myStoreData) {
    for (const class_RetiredClerk& clerk : retired) {
      for (int slot = 0; slot < kStaffPerStore; ++slot) {
        // The seat is matched by accumulatedID, but the caller gets the store's id with the
        // clerk's BirthID.
        if (vacate(store, slot, clerk.accumulatedID)) freed.push_back({id, clerk.BirthID});
      }
    }
    recompute(store);
  }
  return freed;
}

// Goes by the caller's presentLv, not the stored level: 3 pays the cost in the row of level 4 and
// sets level 4. At the district's top level storeLevel throws, before any payment.
void StoreDataComponent::set_UpgradeStoreLv(int presentLv, int storeID, tKingdomTribe tribe,
                                            int district) {
  class_StoreDataForm& store = dic_myStoreData.at(storeID);
  const int nextLv = presentLv + 1;
  const BigInt& cost = storeLevel(tribe, district, nextLv).bI_Cost;
  if (!hub().startingVariableIndexData->abs_GoldCoin_CheckPossible(cost)) return;

  // Set before the recompute, which picks the level row by this field.
  store.storeLvID = nextLv;
  recomputeAndShow(store);
  KingdomManager::Instance().update_StoreLv(tribe, store.districtNum, storeID);
  playEffect(tSoundEffect::promotion);
  hub().officeData->Quest_Update_AccumulateQuestIndex(quest::kStoreLevel, nextLv);
}

// Needs no recompute, because closed stores have their stats worked out as well.
void StoreDataComponent::set_openNewStore(int storeID) {
  class_StoreDataForm& store = dic_myStoreData.at(storeID);
  store.t_ActiveCheck = tActiveCheck::unlock;
  townPanel().update_kingdomInfo();
  KingdomManager::Instance().update_unlock_store(store.t_KingdomTribe, store.districtNum, storeID);
  hub().officeData->Quest_Update_AccumulateQuestIndex(quest::kStoreOpened, 1);
}

int StoreDataComponent::return_OpenStoreCount() const {
  return static_cast<int>(std::ranges::count_if(
      dic_myStoreData, [](const auto& entry) { return entry.second.isOpen(); }));
}

// The caller must see that there is room: checkSaved refuses a store saved with more than
// kRelicsPerStore relics.
void StoreDataComponent::Add_FSrelic_inStore(int storeID, int relicID) {
  class_StoreDataForm& store = dic_myStoreData.at(storeID);
  store.list_FSrelic.push_back(relicID);
  hub().storageData->add_fsRelicUseCount(relicID);
  recomputeAndShow(store);
}

void StoreDataComponent::Abs_FSrelic_inStore(int storeID, int relicID) {
  class_StoreDataForm& store = dic_myStoreData.at(storeID);
  const auto placed = std::ranges::find(store.list_FSrelic, relicID);
  // Leaving here keeps the use count in step with the relics that are really placed. Of two equal
  // relics only one is taken out.
  if (placed == store.list_FSrelic.end()) return;

  store.list_FSrelic.erase(placed);
  hub().storageData->abs_fsRelicUseCount(relicID);
  recomputeAndShow(store);
}

}  // namespace farshore
