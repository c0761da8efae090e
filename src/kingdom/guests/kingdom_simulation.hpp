#pragma once

#include <vector>

#include "core/prelude.hpp"
#include "kingdom/guests/kingdom_edge.hpp"
#include "kingdom/guests/waiting_line.hpp"

namespace farshore {

class StoreControler;
class UI_DisplayStandComponent;
class kingdomBGControler;
class lostArticleController;
class peopleControler;
struct class_StoreDataForm;

// The guests of one kingdom: they come in by an edge, queue at a store, trade and leave. Every open
// district runs all the time; the bodies, buildings and balloons only show the one in view. A line
// is one open store of a district, and its number is also the store's plot.
class kingdomComponent : public Component {
 public:
  static Element build();

  // Setting up and growing (kingdom_simulation.cpp).
  void set_tKingdomTribe(bool isKingdomOpen, tKingdomTribe t_kingdomTribe, int openDistrictCount,
                         int districtMaxCount);
  void set_OpenNewDistrict();
  void set_openNewStore(int districtNum, int storeID);
  bool isOpen() const { return isKingdomOpen; }
  int return_OpenDistrictCount() const { return openDistrictCount; }
  // A random point of an edge, in the world.
  Vec2 return_BirthDeathPosition(int colliderNum) const;

  // The district in view (kingdom_simulation_view.cpp). News of another district is dropped: it is
  // drawn from the data when it comes into view.
  void swtich_District(int NewDistrictNum);
  void set_PauseCheck();
  void update_KingdomBG(int districtNum);
  void LvUp_KingdomProp(int districtNum, tKingdomProp t_KingdomProp, int nowLv);
  void set_UpdateClerk(int districtNum, int storeID);
  void upgrade_storeLv(int districtNum, int storeID);
  void set_SalesItemSpriteAllStore(int itemID);
  void set_inActiveAllSalesItemSprite();
  // `sotreCount` is the plot, counted from 1.
  void Active_kingdomInfo(int storeID, int sotreCount) const;

  // Everybody who walks to a line, stands in one or leaves. All other ids are idle.
  std::vector<int> guestsInStreet(int district) const;
  const std::vector<int>& idleGuests(int district) const;
  const std::vector<int>& walkingGuests(int district, int line) const;
  const std::vector<int>& standingGuests(int district, int line) const;
  Vec2 positionOf(int district, int guest) const;

 protected:
  void onUpdate(float frameTime) override;

 private:
  template <class T>
  using PerDistrict = std::vector<T>;
  template <class T>
  using PerLine = PerDistrict<std::vector<T>>;
  template <class T>
  using PerGuest = PerDistrict<std::vector<T>>;

  static constexpr int kLineFull = -1;

  static bool isComplaint(tDialogueBalloon kind) {
    return kind == tDialogueBalloon::noClerk || kind == tDialogueBalloon::noItem;
  }

  void fitToStrip(const Rect& onScreen);
  void makeDistricts(int districtCount, int guestCount, int plotCount);
  void openSavedStores();
  void addLine(int district, int storeID);
  void layOutRows(const std::vector<Vec2>& plots);
  void dimWhileClosed();
  bool isInView(int district) const { return district == nowViewDistrictNum; }
  int lineCount(int district) const;

  // Walking and queueing (kingdom_simulation_lines.cpp).
  void makeGuest();
  void sendGuest(int district, int line);
  int return_WaitLineDestination(int district, int line) const;
  void set_CharacterTween_GoLine(int district, int guest, int line, int row);
  void CallBack_EnterGoal_InLine(int district, int guest, int line, int row);
  void Reset_CharacterTween_GoLine(int district, int line);
  void set_LineWatingCharacter_GoFrontCompartMent(int district, int line, int leaver);
  void set_CharacterTween_GoFrontCompartMent(int district, int line, int row, int guest);
  void CallBack_Enter_GoFrontCompartMent(int district, int guest, int line, int row);
  void set_ChatacterTween_GoDeath(int district, int guest, bool isItemInHand, int ItemInHand_ID);
  void CallBack_Enter_DeathPosition(int district, int guest);
  // Each replaces whatever the guest was doing, which then never ends.
  void walk(int district, int guest, Vec2 destination, Action onArrival);
  void wait(int district, int guest, float seconds, Action afterwards);

  // At the head of a line (kingdom_simulation_trade.cpp).
  void set_CharacterBuyItem(int district, int guest, int line);
  void set_CharacterTween_NoClerkOrNoItem(int district, int line, int guest, float seconds);
  void set_CharacterTween_StartBuyItem(int district, int storeID, int line, int guest,
                                       bool isCoolTrade, int buyAmount, float seconds);
  void CallBack_EndShoping(int district, int storeID, int line, int guest, bool isCoolTrade,
                           int buyAmount);
  void set_InteractionTween_PersuadingBar(int district, int line, float seconds);
  void CallBack_End_PersuadingBar(int district, int line);
  void set_InteractionTween_DialogueBalloon(tDialogueBalloon kind, int district, int line,
                                            float seconds, int buyAmount, int storageItemID);
  void CallBack_End_DialogueBalloon(int district, int line);
  bool canSell(const class_StoreDataForm& store) const;
  void complain(int district, int line, int guest);
  void leaveAfter(float seconds, int district, int line, int guest,
                  class_DeathCharaterInfo carried);
  Tween countDown(float& remaining, float seconds);

  void showWalk(int guest);
  void hideDistrict(int district);
  void restoreBalloon(int line);
  void restoreBar(int line);

  tKingdomTribe t_KingdomTribe = tKingdomTribe::commun;
  int openDistrictCount = 0;
  int nowViewDistrictNum = 0;
  bool isKingdomOpen = false;
  bool isStoreOpen = false;
  float f_makeGuestTimingCount = 0;

  UI_DisplayStandComponent* displayStandCom = nullptr;
  peopleControler* com_peopleControler = nullptr;
  StoreControler* com_storeControler = nullptr;
  kingdomBGControler* com_bgControler = nullptr;
  lostArticleController* com_LostArticle = nullptr;

  KingdomEdges Array_BirthDeath_Coordinate;
  std::vector<std::vector<Vec2>> list_StoreWaitLine_Position;  // By plot, then by row.
  PerDistrict<OrderedMap<int, int>> Dic_District_OpenStoreID;  // The line of each store.
  PerLine<int> list_District_OpenStoreID;
  PerLine<class_waitLineCheck> list_District_StoreWaitLine_Check;

  // In each district, every guest id is in exactly one of these four.
  PerDistrict<std::vector<int>> list_District_SleepClerkID;
  PerLine<std::vector<int>> list_Distirct_WalkingToWaitLine_CharacterID;
  PerLine<std::vector<int>> list_Distirct_InStoreLine_CharacterID;
  PerDistrict<OrderedMap<int, class_DeathCharaterInfo>> list_Distirct_GoToDeath_CharacterID;

  // Tweens write into the lists from here on, so these keep the size they are made with.
  PerGuest<Tween> list_District_CharacterTween;
  PerGuest<Vec2> list_District_TweenV3_Save;
  PerGuest<Vec2> list_District_TweenV3_Destination;

  PerLine<bool> list_District_store_IsCoolTrade;
  PerLine<bool> list_District_isPersuadingBarRun;
  PerLine<Tween> list_District_PersuadingBarTween;
  PerLine<float> list_District_PersuadingBar_MaxTime;
  PerLine<float> list_District_TweenFloatSave_PersuadingBar_RemainTime;

  PerLine<bool> list_District_isDialogueBalloonRun;
  PerLine<tDialogueBalloon> list_District_tDialogueBalloon;
  PerLine<Tween> list_District_DialogueBalloonTween;
  PerLine<float> list_District_TweenFloatSave_DialogueBalloon_RemainTime;
  PerLine<int> list_District_DialogueBalloonBuyItem_ID;
  PerLine<int> list_District_DialogueBalloonBuyItem_Amount;
};

}  // namespace farshore
