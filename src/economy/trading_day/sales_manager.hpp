#pragma once

#include <vector>

#include "core/data/tuning.hpp"
#include "core/hub/object_singleton.hpp"
#include "core/prelude.hpp"
#include "core/records/shared_records.hpp"

namespace farshore {

class EndDayPageCompoent;
class UI_DisplayStandComponent;
class UiElement_Sales;
class prefab_makeGoods;
class thiefWantedPageComponent;

// The sales screen, and with it the game's main loop: it runs the trading day's clock, is the one
// place where the game is paused and resumed, and is the way to the three display stands.
class UI_SalesCategoryManager : public ObjectSingleton<UI_SalesCategoryManager> {
 public:
  static Element build();

  // The kingdom whose stand has opened storage to be filled; `commun` when none has.
  tKingdomTribe t_NowShoppingKingdomTribe = tKingdomTribe::commun;
  UiElement_Sales* Component_UiElement_Sales = nullptr;
  UI_DisplayStandComponent* Component_DisplayStand = nullptr;

  // The day.
  void update_farshoreDay_timerCheck(float frameTime);
  void set_SalesNewDayStart();
  void save_UserProperty();
  void update_UiElement_MorvastelDate() {}

  // The pause.
  void set_Pause();
  // Refused between two days and while the wanted page is open.
  void set_notPause();
  // The player's own pause. Resuming this way also starts the next day or pays the bounty.
  void switch_Pause();
  void onStorage_inSales();
  void offStorage_inSales();

  // The thief.
  void swtich_thiefWantedPage();
  void set_RecieveThiefReward();
  void active_Reaction_ArrestThief(Vec2 v2_thiefP);

  // The world speed-up.
  void set_activeWorldSpeedup();
  void check_WorldSpeedUp_noAds();

  // The stands.
  void set_DisplayStandInitialize();
  void set_InteractionElementPosition(tKingdomTribe tribe, const std::vector<Vec2>& storePoints);
  void updateDisplayItemCost();
  void set_stopDisplaying(int storageID);
  void update_Active_DisplayStand(tKingdomTribe tribe);
  void update_ExpirationDate(tKingdomTribe tribe);
  void active_VisaBuy(tKingdomTribe tribe);
  void add_DisposalItem(tKingdomTribe tribe);
  void check_DisposalItem();
  void set_On_Storage_forDisplayingItem(tKingdomTribe tribe);
  void set_DisplayStand_forItemDIsplay(int storageSlotID);
  void set_t_NowShoppingKingdomTribe_Commun();
  void Switch_Panel_btn_exit_ChoseDisplay();
  void Clear_DisplayStand_WaitingDisplay();
  void active_KindomInfoBtn();
  void inActive_KindomInfoBtn();
  void set_farshoreNews(tKingdomTribe t_Tribe, const std::string& storyID);

 protected:
  void onShown() override;
  void onStarted() override { isInitialize = true; }
  void onUpdate(float frameTime) override;

 private:
  void endDay();
  void setRunning(bool running);
  void closeWantedPage();

  static constexpr float timer_day_Standard = Singletone::timer_day_Standard;
  static constexpr float timer_thiefActive = timer_day_Standard / 4;
  static constexpr float timer_priceFluctuations_Standard =
      Singletone::timer_priceFluctuations_Standard;

  float timer_day = Singletone::timer_priceFluctuations_initializeTime;
  bool isThief = false;  // Today's thief has been sent.
  float timer_priceFluctuations = Singletone::timer_priceFluctuations_initializeTime;
  float dayBarUpdateTimer = 0;
  EndDayPageCompoent* Com_EndDay = nullptr;
  bool isThiefArrestPageActive = false;
  thiefWantedPageComponent* Com_TehifWantedPage = nullptr;
  prefab_makeGoods* prefab_ArrestThiefReaction = nullptr;
  bool isInitialize = false;
  bool newDayStart = true;  // False from a day's end until the next one starts.
  class_StoryEventResult StoryEventResult;
  class_StoryEventResult emptyStoryEvent;
  std::vector<tKingdomTribe> list_Kingdom_isDisplayingDisposalItem;
};

}  // namespace farshore
