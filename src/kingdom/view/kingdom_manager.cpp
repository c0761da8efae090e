/*
 * Creates a component for each kingdom when the manager starts, and passes calls from the rest of
 * the game to the right one by its tribe. It also keeps the district that each kingdom shows,
 * picks where the thief enters and leaves, and carries the pause flag over to the tweens, the
 * kingdoms and the thief. Facility level-ups take a detour: update_KingdomBG only records them,
 * and switch_Pause plays them when the game resumes.
 */
#include "kingdom/view/kingdom_manager.hpp"

#include "core/data/tuning.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "economy/trading_day/sales_manager.hpp"
#include "kingdom/data/kingdom_data.hpp"
#include "kingdom/guests/kingdom_simulation.hpp"
#include "kingdom/thief/thief_holder.hpp"
#include "kingdom/view/draws.hpp"

namespace farshore {

Element KingdomManager::build() {
  Scripted<KingdomManager> self("Kingdoms");
  self->prefab_kingdomComponent = &kingdomComponent::build;
  self->com_Thief = &self.node().add<thiefComponent>();
  return self;
}

void KingdomManager::set_Kingdoms() {
  // Each kingdom lines itself up with its stand, so the stands come first.
  UI_SalesCategoryManager::Instance().set_DisplayStandInitialize();

  KingdomDataComponent& kingdoms = *hub().kingdomData;
  auto tribes = kingdoms.dic_KingdomView_and_DisplayData.keys();
  // Sorting by tribe fixes the order in which the kingdoms are mounted, whatever the order of the
  // records.
  std::ranges::sort(tribes);
  for (const tKingdomTribe tribe : tribes) {
    auto& kingdom =
        mount<kingdomComponent>(node(), prefab_kingdomComponent().named(enumName(tribe)));
    dic_KingdomComponent.add(tribe, &kingdom);
    dic_NowViewKingdomDistrictNum.add(tribe, 0);
    const auto& record = kingdoms.kingdom(tribe);
    kingdom.set_tKingdomTribe(record.isOpen(), tribe, kingdoms.return_OpenDistrictCount(tribe),
                              record.districtCount);
  }
}

int KingdomManager::swtich_District(tKingdomTribe t_KingdomTribe, int btnSide) {
  kingdomComponent& kingdom = *dic_KingdomComponent.at(t_KingdomTribe);
  int& shown = dic_NowViewKingdomDistrictNum.at(t_KingdomTribe);
  const int open = kingdom.return_OpenDistrictCount();
  const int next = shown + (btnSide == kPageForward ? 1 : -1);

  const bool pastAnEnd = next < 0 || next >= open;
  // While some districts are closed, paging past either end offers the visa and leaves the shown
  // district as it was. If none of them is open yet, this also returns before the division by
  // `open` below.
  if (pastAnEnd && open != hub().kingdomData->kingdom(t_KingdomTribe).districtCount) {
    UI_SalesCategoryManager::Instance().active_VisaBuy(t_KingdomTribe);
    return kNoDistrict;
  }
  // Wraps round at the ends once all districts are open. Adding `open` keeps the left side from
  // being negative: with 3 districts, back from 0 gives (-1 + 3) % 3 = 2, and forward from 2 gives
  // (3 + 3) % 3 = 0.
  shown = (next + open) % open;
  kingdom.swtich_District(shown);
  return shown;
}

void KingdomManager::update_WorkingClerk(tKingdomTribe t_kingdomTribe, int districNum,
                                         int storeID) {
  dic_KingdomComponent.at(t_kingdomTribe)->set_UpdateClerk(districNum, storeID);
}

void KingdomManager::update_unlock_store(tKingdomTribe t_kingdomTribe, int districNum,
                                         int storeID) {
  dic_KingdomComponent.at(t_kingdomTribe)->set_openNewStore(districNum, storeID);
}

void KingdomManager::update_StoreLv(tKingdomTribe t_kingdomTribe, int districtNum, int storeID) {
  dic_KingdomComponent.at(t_kingdomTribe)->upgrade_storeLv(districtNum, storeID);
}

// A visa always opens the kingdom's first closed district.
void KingdomManager::update_unlock_Kingdom(tKingdomTribe t_kingdomTribe, int /*districtNum*/) {
  dic_KingdomComponent.at(t_kingdomTribe)->set_OpenNewDistrict();
}

// The stands show their saved goods before there is any kingdom to tell.
void KingdomManager::set_SalesItemSpriteAllStore(tKingdomTribe t_kingdomTribe, int itemID) {
  if (auto* const* kingdom = dic_KingdomComponent.find(t_kingdomTribe)) {
    (*kingdom)->set_SalesItemSpriteAllStore(itemID);
  }
}

void KingdomManager::set_inActiveAllSalesItemSprite(tKingdomTribe t_kingdomTribe) {
  dic_KingdomComponent.at(t_kingdomTribe)->set_inActiveAllSalesItemSprite();
}

void KingdomManager::active_Thief() {
  std::vector<kingdomComponent*> open;
  for (const auto& [tribe, record] : hub().kingdomData->dic_KingdomView_and_DisplayData) {
    if (record.isOpen()) open.push_back(dic_KingdomComponent.at(tribe));
  }
  if (open.empty()) return;

  const kingdomComponent& kingdom = *drawOneOf(open);
  // The thief enters at edge 0 or 1 and leaves by the other, since 1 - entryEdge swaps the two.
  const int entryEdge = chance().range(0, 2);
  const Vec2 v3_thiefBirth = kingdom.return_BirthDeathPosition(entryEdge);
  const Vec2 v3_thiefDeath = kingdom.return_BirthDeathPosition(1 - entryEdge);
  com_Thief->active_Thief(v3_thiefBirth, v3_thiefDeath, kingdom.node());
}

void KingdomManager::switch_Pause() {
  if (Singletone::Instance().isNotPause) {
    tweens().playAll();
    // Level-ups recorded since the last resume are played now, after the tweens have been started
    // again.
    check_PropLvUpReserv();
  } else {
    tweens().pauseAll();
  }
  check_PeopleSpeed();
}

void KingdomManager::check_PeopleSpeed() {
  for (const auto& [tribe, kingdom] : dic_KingdomComponent) kingdom->set_PauseCheck();
  com_Thief->set_PauseCheck();
}

void KingdomManager::update_KingdomBG(tKingdomTribe t_kingdomTribe, int districtNum,
                                      tKingdomProp t_KingdomProp, int nowLv) {
  auto record = std::ranges::find_if(prop_UpgradeReserve, [&](const class_upgradeKingdomBG& each) {
    return each.t_KingdomTribe == t_kingdomTribe && each.districtNum == districtNum;
  });
  if (record == prop_UpgradeReserve.end()) {
    // Inserting may move the vector's storage, so the iterator is taken anew from the result.
    record = prop_UpgradeReserve.insert(record, {t_kingdomTribe, districtNum, {}});
  }
  const int* recorded = record->dic_KingdomPropLv.find(t_KingdomProp);
  // Only the highest level is kept: raises from 3 and then from 4 leave 4, and the effect is
  // played once for both.
  if (!recorded || *recorded < nowLv) record->dic_KingdomPropLv.set(t_KingdomProp, nowLv);
}

void KingdomManager::check_PropLvUpReserv() {
  if (prop_UpgradeReserve.empty()) return;
  for (const auto& [tribe, district, levels] : prop_UpgradeReserve) {
    for (const auto& [facility, level] : levels) {
      dic_KingdomComponent.at(tribe)->LvUp_KingdomProp(district, facility, level);
    }
  }
  // Without the clear, the same effects would play again at the next resume. The sound plays once
  // for the whole batch.
  prop_UpgradeReserve.clear();
  playEffect(tSoundEffect::autoReward);
}

}  // namespace farshore
