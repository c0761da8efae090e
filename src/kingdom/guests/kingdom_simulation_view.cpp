/*
 * Connects the simulation, which runs in every open district, with the one district that is on
 * screen. swtich_District() puts away the bodies and widgets of the old district and rebuilds
 * those of the new one from the saved positions, flags and remaining times. showWalk() serves both
 * this and walk(). Changes to props, clerks and store levels are passed on just for the district
 * in view.
 */
#include <utility>

#include "core/hud/hud_manager.hpp"
#include "core/shortcuts.hpp"
#include "economy/stands/display_stands.hpp"
#include "kingdom/guests/guest_crowd.hpp"
#include "kingdom/guests/kingdom_simulation.hpp"
#include "kingdom/lost_articles/lost_articles.hpp"
#include "kingdom/scenery/scenery.hpp"
#include "kingdom/scenery/store_plots.hpp"
#include "kingdom/view/world_time.hpp"

namespace farshore {

void kingdomComponent::swtich_District(int NewDistrictNum) {
  // The lookup comes first because at() throws for an unknown district, and then the old one is
  // still in view and untouched.
  const std::vector<int>& stores = list_District_OpenStoreID.at(NewDistrictNum);
  // showWalk(), restoreBalloon(), restoreBar() and isInView() go by this number, so it changes
  // before anything is shown. The old one is kept because its guests and widgets still have to be
  // hidden.
  const int exDistrict = std::exchange(nowViewDistrictNum, NewDistrictNum);
  hideDistrict(exDistrict);

  for (const int guest : guestsInStreet(NewDistrictNum)) showWalk(guest);
  for (int line = 0; line < lineCount(NewDistrictNum); ++line) {
    if (list_District_isDialogueBalloonRun[NewDistrictNum][line]) restoreBalloon(line);
    if (list_District_isPersuadingBarRun[NewDistrictNum][line]) restoreBar(line);
  }
  update_KingdomBG(NewDistrictNum);
  com_storeControler->Initilaize_Store(t_KingdomTribe, stores);
  com_LostArticle->change_District(NewDistrictNum);
}

// A widget outlives its countdown by the time it takes to shrink, so all of them are put away.
void kingdomComponent::hideDistrict(int district) {
  // This hides the bodies and leaves the guests' tweens alone, so they walk, wait and buy on out
  // of sight.
  for (const int guest : guestsInStreet(district)) com_peopleControler->off_DistrictCharcter(guest);
  for (int line = 0; line < lineCount(district); ++line) {
    displayStandCom->Off_DialogueBalloon_changeDistrict(t_KingdomTribe, line);
    displayStandCom->Off_PersuadingBar_changeDistrict(t_KingdomTribe, line);
  }
  displayStandCom->off_GoodsBalloon_DistrictChange(t_KingdomTribe);
}

// The body goes the rest of the guest's way at the guest's pace, so the two arrive together.
void kingdomComponent::showWalk(int guest) {
  // The saved position is where the guest is now, not where the walk began. A guest going from 2
  // to 8 who has reached 6 is shown walking the last 2 units, in the time those take.
  const Vec2 from = list_District_TweenV3_Save[nowViewDistrictNum][guest];
  const Vec2 to = list_District_TweenV3_Destination[nowViewDistrictNum][guest];
  com_peopleControler->set_Chatacter_WalkingDestination(guest, from, to, walkSeconds(from, to));

  // Guests who are not leaving have no entry, and one who left after a complaint has an entry
  // without an item.
  const auto* leaving = list_Distirct_GoToDeath_CharacterID[nowViewDistrictNum].find(guest);
  if (leaving && leaving->isItemInHand) com_peopleControler->set_ItemInHand(guest, leaving->ItemID);
}

void kingdomComponent::restoreBalloon(int line) {
  const int district = nowViewDistrictNum;
  const tDialogueBalloon kind = list_District_tDialogueBalloon[district][line];
  // The widget gets the time left and not the full time. With the latter it would outlast the
  // countdown that clears its flag.
  const float remaining = list_District_TweenFloatSave_DialogueBalloon_RemainTime[district][line];
  if (isComplaint(kind)) {
    const bool isClerk = kind == tDialogueBalloon::noItem;
    displayStandCom->On_DialogueBalloon_changeDistrict_noClerk_orNoItem(
        t_KingdomTribe, line, isClerk, !isClerk, remaining);
  } else {
    displayStandCom->On_DialogueBalloon_changeDistrict_buyingItemReaction(
        t_KingdomTribe, line, remaining,
        list_District_DialogueBalloonBuyItem_Amount[district][line],
        list_District_DialogueBalloonBuyItem_ID[district][line]);
  }
}

void kingdomComponent::restoreBar(int line) {
  const int district = nowViewDistrictNum;
  // The bar needs both times to resume part of the way through: a full time of 6 with 1.5
  // remaining is a bar with a quarter to go.
  displayStandCom->On_PersuadingBar_changeDistrict(
      t_KingdomTribe, line, list_District_store_IsCoolTrade[district][line],
      list_District_PersuadingBar_MaxTime[district][line],
      list_District_TweenFloatSave_PersuadingBar_RemainTime[district][line]);
}

void kingdomComponent::set_PauseCheck() {
  if (!isKingdomOpen) return;
  for (const int guest : guestsInStreet(nowViewDistrictNum))
    com_peopleControler->set_CheckPause(guest);
}

void kingdomComponent::update_KingdomBG(int districtNum) {
  // Nothing is lost for a district out of view, since swtich_District() calls this again once that
  // district has become the one in view.
  if (isInView(districtNum)) com_bgControler->update_KingdomBG(districtNum);
}

void kingdomComponent::LvUp_KingdomProp(int districtNum, tKingdomProp t_KingdomProp, int nowLv) {
  if (isInView(districtNum)) com_bgControler->LvUp_KingdomProp(districtNum, t_KingdomProp, nowLv);
}

void kingdomComponent::set_UpdateClerk(int districtNum, int storeID) {
  if (!isInView(districtNum)) return;
  // at() throws for a store that is not among the open ones of this district, so callers must pass
  // a matching pair.
  com_storeControler->set_updateClerk(storeID, Dic_District_OpenStoreID[districtNum].at(storeID));
}

void kingdomComponent::upgrade_storeLv(int districtNum, int storeID) {
  if (!isInView(districtNum)) return;
  // Mind the order: the value looked up goes first and the store ID second, the reverse of
  // set_updateClerk().
  com_storeControler->set_upgradeStoreLV(Dic_District_OpenStoreID[districtNum].at(storeID),
                                         storeID);
}

void kingdomComponent::set_SalesItemSpriteAllStore(int itemID) {
  com_storeControler->set_SalesItemSpriteAllStore(itemID);
}

void kingdomComponent::set_inActiveAllSalesItemSprite() {
  com_storeControler->set_inActiveAllSalesItemSprite();
}

void kingdomComponent::Active_kingdomInfo(int storeID, int sotreCount) const {
  // While the kingdom is closed, a tap neither opens the panel nor makes a sound.
  if (!isKingdomOpen) return;
  UI_FixedManager::Instance().btnClick_active_kingdomInfo(t_KingdomTribe, nowViewDistrictNum, true,
                                                          storeID, sotreCount);
  playEffect(tSoundEffect::btnUiSelect);
}

}  // namespace farshore
