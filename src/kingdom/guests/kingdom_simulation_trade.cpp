/*
 * Carries out a guest's dealings at the counter. set_CharacterBuyItem() draws the kind of trade
 * and the amount, then starts the persuading bar and the guest's own wait with the same length.
 * When the wait ends, CallBack_EndShoping() makes the sale, shows the reaction and lets
 * leaveAfter() send the guest off and move the line up. If the store cannot sell at the start or
 * at the end, complain() takes over and leads to the same leaving. Flags, kinds and remaining
 * times are stored for any district, while the display stands are told just about the one in view.
 */
#include "core/data/tuning.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "economy/data/storage_data.hpp"
#include "economy/stands/display_stands.hpp"
#include "kingdom/data/kingdom_data.hpp"
#include "kingdom/data/store_data.hpp"
#include "kingdom/guests/kingdom_simulation.hpp"

namespace farshore {
namespace {

const class_StoreDataForm& storeOf(int storeID) {
  return hub().storeDataComponent->dic_myStoreData.at(storeID);
}

// Like-ability is a percentage, of which one decimal counts.
bool drawCoolTrade(const class_StoreDataForm& store) {
  // A value of 12.34 becomes 123, so 123 of the 1000 possible draws from 0 to 999 give a cool
  // trade. A value of 100 makes every draw succeed.
  const int likeAbilityMax = static_cast<int>(store.f_LikeAblility * 10);
  return chance().range(0, 1000) < likeAbilityMax;
}

int drawWantedAmount(const class_StoreDataForm& store) {
  const auto [buyAmountMin, buyAmountMax] = store.arrayInt_Mini_Max_guestBuyAmount;
  // The upper end of a whole-number range is not drawn, hence the + 1: limits of 1 and 3 give 1, 2
  // or 3.
  return chance().range(buyAmountMin, buyAmountMax + 1);
}

}  // namespace

bool kingdomComponent::canSell(const class_StoreDataForm& store) const {
  // One working member of staff is enough, but goods must be on display as well.
  const auto staffCount =
      std::ranges::count_if(store.arrayClass_StaffData, &es_StaffDataForm::isWorking);
  return hub().kingdomData->kingdom(t_KingdomTribe).b_isDisplaying && staffCount > 0;
}

void kingdomComponent::set_CharacterBuyItem(int district, int guest, int line) {
  const class_StoreDataForm& myStoreData = storeOf(list_District_OpenStoreID[district][line]);
  if (!canSell(myStoreData)) return complain(district, line, guest);

  // Both draws are made once, up front, and travel with the callback, so the sale at the end
  // matches what the bar announced.
  const bool isCoolTrade = drawCoolTrade(myStoreData);
  const int buyAmount = drawWantedAmount(myStoreData);
  list_District_store_IsCoolTrade[district][line] = isCoolTrade;

  // A cool trade halves the persuading but adds its own show time. With a store speed of 8, a
  // plain trade takes 8 seconds and a cool one 4 plus f_Timer_CollTrade.
  const float persuading = isCoolTrade ? myStoreData.f_StoreSpeed / 2 : myStoreData.f_StoreSpeed;
  if (isInView(district)) {
    displayStandCom->set_activePersuadingBar(t_KingdomTribe, line, isCoolTrade, persuading);
  }
  const float f_ShoppingTimerMax =
      isCoolTrade ? persuading + Singletone::f_Timer_CollTrade : persuading;
  set_InteractionTween_PersuadingBar(district, line, f_ShoppingTimerMax);
  set_CharacterTween_StartBuyItem(district, myStoreData.storeID, line, guest, isCoolTrade,
                                  buyAmount, f_ShoppingTimerMax);
}

void kingdomComponent::set_CharacterTween_StartBuyItem(int district, int storeID, int line,
                                                       int guest, bool isCoolTrade, int buyAmount,
                                                       float seconds) {
  wait(district, guest, seconds,
       [=, this] { CallBack_EndShoping(district, storeID, line, guest, isCoolTrade, buyAmount); });
}

void kingdomComponent::CallBack_EndShoping(int district, int storeID, int line, int guest,
                                           bool isCoolTrade, int buyAmount) {
  // The goods may have sold out, or the clerks left, while the guest was being persuaded.
  if (!canSell(storeOf(storeID))) return complain(district, line, guest);

  // The item is looked up after the persuading, so the guest gets what the storage holds now,
  // which may differ from what it held when the guest reached the counter.
  const int storageID = hub().kingdomData->kingdom(t_KingdomTribe).storageID;
  const int itemID = hub().storageData->dic_StorageItemDatas.at(storageID).i_ItemID;
  const class_Return_BuyItemResult return_BuyItemResult =
      hub().set_BuyItem(t_KingdomTribe, storeID, storageID, itemID, line, buyAmount);

  const auto kind = isCoolTrade ? tDialogueBalloon::coolTrade : tDialogueBalloon::buyItem;
  const float reactionTimer =
      isCoolTrade ? Singletone::f_Timer_CollTrade : Singletone::f_timer_reaction_afterGuestBuying;
  // The amount in the balloon is the one the sale reports, not the one that was drawn for the
  // guest.
  set_InteractionTween_DialogueBalloon(kind, district, line, reactionTimer,
                                       return_BuyItemResult.i_buyAmount, itemID);
  if (isInView(district))
    displayStandCom->set_MakingGoodsBalloon(t_KingdomTribe, line, return_BuyItemResult);
  leaveAfter(reactionTimer, district, line, guest, {true, itemID});
}

void kingdomComponent::complain(int district, int line, int guest) {
  const bool isItemDisplay = hub().kingdomData->kingdom(t_KingdomTribe).b_isDisplaying;
  // canSell() fails for want of goods or of working staff. If both are missing, the guest
  // complains about the goods.
  const auto kind = isItemDisplay ? tDialogueBalloon::noClerk : tDialogueBalloon::noItem;
  const float seconds = Singletone::f_timer_guestWating_When_NoClerkNoItem;
  // A store that could sell when the guest arrived may have stored a cool trade, which is void
  // now.
  list_District_store_IsCoolTrade[district][line] = false;
  set_InteractionTween_DialogueBalloon(kind, district, line, seconds, 0, 0);
  set_CharacterTween_NoClerkOrNoItem(district, line, guest, seconds);
}

void kingdomComponent::set_CharacterTween_NoClerkOrNoItem(int district, int line, int guest,
                                                          float seconds) {
  // Empty hands: the default info has no item, so showWalk() gives the guest nothing to carry.
  leaveAfter(seconds, district, line, guest, {});
}

void kingdomComponent::leaveAfter(float seconds, int district, int line, int guest,
                                  class_DeathCharaterInfo carried) {
  // The guest holds row 0 until the wait is over. A guest who walks straight to row 0 gets here
  // before add_Guest() has entered them in it, so the row must be released in the delayed action
  // and not at once.
  wait(district, guest, seconds, [=, this] {
    set_ChatacterTween_GoDeath(district, guest, carried.isItemInHand, carried.ItemID);
    set_LineWatingCharacter_GoFrontCompartMent(district, line, guest);
  });
}

void kingdomComponent::set_InteractionTween_PersuadingBar(int district, int line, float seconds) {
  // The flag, the full time and the remaining time are what restoreBar() needs to bring the bar
  // back when the player returns to this district.
  list_District_isPersuadingBarRun[district][line] = true;
  list_District_PersuadingBar_MaxTime[district][line] = seconds;

  Tween& countdown = list_District_PersuadingBarTween[district][line];
  // An earlier countdown would go on writing to the same remaining time, and its end would clear
  // the flag too soon.
  countdown.kill();
  countdown =
      countDown(list_District_TweenFloatSave_PersuadingBar_RemainTime[district][line], seconds)
          .onComplete([=, this] { CallBack_End_PersuadingBar(district, line); });
}

void kingdomComponent::CallBack_End_PersuadingBar(int district, int line) {
  list_District_isPersuadingBarRun[district][line] = false;
}

void kingdomComponent::set_InteractionTween_DialogueBalloon(tDialogueBalloon kind, int district,
                                                            int line, float seconds, int buyAmount,
                                                            int storageItemID) {
  // Everything restoreBalloon() needs is stored before the check of the view below, so a balloon
  // that starts out of sight can still appear later with the time it has left.
  list_District_isDialogueBalloonRun[district][line] = true;
  list_District_tDialogueBalloon[district][line] = kind;
  list_District_DialogueBalloonBuyItem_ID[district][line] = storageItemID;
  list_District_DialogueBalloonBuyItem_Amount[district][line] = buyAmount;

  Tween& countdown = list_District_DialogueBalloonTween[district][line];
  countdown.kill();
  countdown =
      countDown(list_District_TweenFloatSave_DialogueBalloon_RemainTime[district][line], seconds)
          .onComplete([=, this] { CallBack_End_DialogueBalloon(district, line); });

  if (!isInView(district)) return;
  if (isComplaint(kind)) {
    // The stand takes two flags, clerk present and item present. A noItem complaint passes true
    // and false, a noClerk complaint false and true.
    const bool isClerk = kind == tDialogueBalloon::noItem;
    displayStandCom->set_dialogueBalloon_noClerk_orNoItem(t_KingdomTribe, line, isClerk, !isClerk,
                                                          seconds);
  } else {
    displayStandCom->set_dialogueBalloon_buyingItemReaction(t_KingdomTribe, line, seconds,
                                                            buyAmount, storageItemID);
  }
}

void kingdomComponent::CallBack_End_DialogueBalloon(int district, int line) {
  list_District_isDialogueBalloonRun[district][line] = false;
}

// The tween keeps a reference to the caller's float, so that float must stay at its address for as
// long as the countdown runs.
Tween kingdomComponent::countDown(float& remaining, float seconds) {
  remaining = seconds;
  // The value falls evenly from seconds to 0 over the same number of seconds, so it equals the
  // time left: a countdown of 3 holds 2 after one second.
  return tweenValue(
             node(), [seconds] { return seconds; }, [&remaining](float left) { remaining = left; },
             0, seconds)
      .ease(Ease::Linear);
}

}  // namespace farshore
