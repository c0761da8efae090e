#pragma once

#include <array>
#include <string>

#include "core/hub/object_singleton.hpp"
#include "core/hud/main_screens.hpp"

namespace farshore {

class ClerkListManager;
class ClerkPromotionResultComponent;
class Component_ClerkInfo;
class FSrelicListManager;
class FSrelicOrderSheetManager;
class InfomationManager;
class ItemOrderSheetManager;
class KingdomInfoManager;
class PostBoxComponent;
class QuestAlarmCom;
class RankingComponent;
class StoreDataComponent;
class UI_StorageManager;
class UiElement_Fixed;
class alertComponent;
class autoRewardMiniCategory;
class disposalComponent;
class itemRewardComponent;
class pauseComponent;
class reviewPopup;

// The frame of the main scene. Screens go through it to switch to each other, to open the pop-ups
// that they share, and to redraw a panel that may be hidden.
class UI_FixedManager : public ObjectSingleton<UI_FixedManager> {
 public:
  static Element build();

  std::array<Node*, screen::kCount> GO_UI_MainCategory{};
  UiElement_Fixed* com_UiElement_Fixed = nullptr;
  StoreDataComponent* storeData = nullptr;
  ItemOrderSheetManager* Manager_ItemOrderSheet = nullptr;
  UI_StorageManager* Manager_Storage = nullptr;
  Node* Go_Storage = nullptr;
  KingdomInfoManager* Manager_KingdomInfo = nullptr;
  FSrelicListManager* Component_FSrelicList_forStoreInfo = nullptr;
  ClerkListManager* Component_ClerkList_forStoreInfo = nullptr;
  alertComponent* Component_Alert = nullptr;
  Component_ClerkInfo* Component_clerkInfo = nullptr;
  InfomationManager* Manager_infomation = nullptr;
  disposalComponent* Component_Disposal = nullptr;
  itemRewardComponent* component_ItemBuyReward = nullptr;
  pauseComponent* Component_Pause = nullptr;
  FSrelicOrderSheetManager* Component_FSrelicOrderSheet = nullptr;
  reviewPopup* Component_ReviewPopup = nullptr;
  autoRewardMiniCategory* Com_autoRewardMiniCategory = nullptr;
  Node* Go_PostBox = nullptr;
  PostBoxComponent* Com_PostBox = nullptr;
  QuestAlarmCom* Com_QuestAlarm = nullptr;
  ClerkPromotionResultComponent* Com_ClerkPromotionResult = nullptr;
  RankingComponent* Com_Ranking = nullptr;

  // The main screens.
  bool ActiveCheck_MainCategory(int mainCategoryNum) const;
  void Switch_MainCategory(int ActiveTrue_CategoryNum, int ActiveFalse_CategoryNum);
  void goTo_Shop_mainCategory();
  void InitializeActive_MainCategorys();

  // Post box, storage and ranking exclude each other. On the sales screen their buttons hold the
  // day for as long as one is open; the other operations leave the day alone.
  void btnClick_SwitchPostBox();
  void btnClick_switchStorage();
  void btnClick_SwitchRanking();
  void switch_Storage();
  void switch_Ranking();
  void mustOff_PostBox();
  void mustOff_Storage();
  void mustOff_Ranking();
  void btnClick_OffAllMiniCategory();
  bool activeCheck_Storage() const;

  // The town panel and the two lists under it.
  void btnClick_active_kingdomInfo(tKingdomTribe kingdomNum, int districtNum,
                                   bool isActiveFromStore, int storeID, int storeCount);
  void off_KingdomInfo();
  void mustOff_KingdomInfo(int cateCoryNum);
  void Active_ClerkList_forStoreInfo();
  void Active_FsRelicList_forStoreInfo();
  void inActive_KindomInfo_UnderCategory();

  // The shared pop-ups.
  void On_ItemOrderSheet(int itemID);
  void On_FsRelicOrderSheet(int itemID);
  void On_ClerkInfo_inMyClerkList(int clerkID);
  void On_ClerkInfo_inClerkGuid(int clerkBirthID);
  void Off_ClerkInfo();
  void active_InfomationManager(int infoNum);
  void active_DisposalPannel(int storageID);
  void active_ItemBuyReward(tItemPanelType t_ItemPanelType, const std::string& itemCost);
  void ActiveQuestAlarm(int QuestID);
  void setActive_ClerkPromotionResult(int clerkID);
  void activeFalse_ClerkPromotionResult();
  void active_ReviewPopup();
  void btnClick_OnOff_AutoRewardMiniCategory();
  void switch_PausePannel();
  void active_Alert(int alertMessageNum, bool isIntIndex, int intIndex, bool isSpriteIndex,
                    const Sprite& spriteIndex, bool isBlack);

  // Redraws of panels that may be hidden.
  void update_storage_Amount(int storageID);
  void update_storageCost();
  void set_removeStorageItem(int storageID);
  void activeCheck_Storage_forUpdateFsRelic(int fsRelicID);
  void update_Storage_ExtendedExpirationDate(int storageID);
  void update_itemOrderSheet_itemAmount(int storageID);
  void update_itemOrderSheet_itemCostAndGraph();
  void update_PostBoxCom_AfterItemRecieve();

  // The counters.
  void update_fixedUi_GoldCoin();
  void update_fixedUi_Dia();
  void update_fixedUi_Flower();
  void update_fixedUi_GoldStorage();

 private:
  void onCreated() override;
  void toggleExclusively(Node& panel);
  void holdDayWhileShown(const Node& panel) const;
};

}  // namespace farshore
