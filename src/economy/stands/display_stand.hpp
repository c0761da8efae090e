/*
 * Shows one kingdom's goods and shop-floor messages on the sales screen. build() creates the
 * component with its card, the layer of bars and balloons, the news and the visa panel, and stores
 * pointers to these parts in the members. The component that holds the stands then gives each
 * strip its kingdom through set_Slot and sends it later changes. Orders for bars and balloons go
 * straight through to interactionCon, while taps on the card's buttons end in the private click
 * handlers.
 */
#pragma once

#include <string>
#include <vector>

#include "core/prelude.hpp"
#include "kingdom/balloons/interaction_controller.hpp"

namespace farshore {

// Forward declarations are enough for these types, since the header holds them as pointers or
// returns a reference. The interaction controller needs its full header because the inline methods
// below call into it.
class UI_DisplayStandComponent;
class farshoreNews;
class visaBuyPannel;
struct class_StorageItemForm;

// One kingdom's strip of the sales screen: a card with the storage entry that its stores sell, and
// the bars and balloons over those stores. What is on display is kept in the kingdom data.
class DisplayItemSlot : public Component {
 public:
  static Element build();

  // Covers the whole strip, for the kingdom's view to line itself up with.
  Node* kindomViewSize_rectTransform = nullptr;

  // The owning component calls this while it files the stand under its kingdom, so a stand has its
  // tribe before an order can be routed to it by that key.
  void set_Slot(tKingdomTribe tribe);
  void update_displaySlot();

  void set_ItemOnDisplay(int entryID);
  void set_ItemStopDisplaying();
  // Reached by kingdom rather than by entry: the owner calls it without asking the kingdom data
  // whether something is on display, as it does before set_ItemStopDisplaying.
  void set_ItemStopDisplaying_forDisposal();
  void update_displayItemPrice();
  void update_displayItemAmount();
  void update_ExpirationDate();

  // The ID is a storage ID, not an item ID. The owner sends true with the picked entry when a
  // choice begins, and false with 0 when it ends.
  void set_waitingDisplay(bool waiting, int entryID);
  // Called at the start of a choice for kingdoms that already display something. The reset below
  // goes to every stand, so it must also cope with one that was never switched on.
  void set_On_ChangeDisplayButton();
  void reSet_all_ChangeDisplayButton();
  void showKingdomInfoButton(bool shown);

  void active_VisaBuy();
  void set_NewsContent(const std::string& storyID);

  // Passed on to the bars and balloons.
  void set_InteractionElementPosition(const std::vector<Vec2>& v2_storePosition) {
    // This and the forwards below use interactionCon without a null check, so the strip must come
    // from build(), which binds it.
    interactionCon->set_InteractionElementPosition(v2_storePosition);
  }
  void set_activePersuadeBar(int lineNum, bool cool, float seconds) {
    interactionCon->set_ActivePersuadingSlot(lineNum, cool, seconds);
  }
  void Off_PersuadingBar_changeDistrict(int lineNum) {
    interactionCon->Off_PersuadingBar_changeDistrict(lineNum);
  }
  // Takes the full length first and the time left second. Both are floats, so swapped arguments
  // would compile without a word.
  void On_PersuadingBar_changeDistrict(int lineNum, bool cool, float seconds, float secondsLeft) {
    interactionCon->On_PersuadingBar_changeDistrict(lineNum, cool, seconds, secondsLeft);
  }
  void set_dialogueBalloon_noClerk_orNoItem(int lineNum, bool isClerk, bool isItem, float seconds) {
    interactionCon->set_dialogueBalloon_noClerk_orNoItem(lineNum, isClerk, isItem, seconds);
  }
  // The amount comes before the item ID; both are ints, so the compiler can't catch a swap.
  void set_dialogueBalloon_buyingItemReaction(int lineNum, float seconds, int amount, int itemID) {
    interactionCon->set_dialogueBalloon_buyingItemReaction(lineNum, seconds, amount, itemID);
  }
  void Off_DialogueBalloon_changeDistrict(int lineNum) {
    interactionCon->Off_DialogueBalloon_changeDistrict(lineNum);
  }
  void On_DialogueBalloon_changeDistrict_buyingItemReaction(int lineNum, float seconds, int amount,
                                                            int itemID) {
    interactionCon->On_DialogueBalloon_changeDistrict_buyingItemReaction(lineNum, seconds, amount,
                                                                         itemID);
  }
  void On_DialogueBalloon_changeDistrict_noClerk_orNoItem(int lineNum, bool isClerk, bool isItem,
                                                          float seconds) {
    interactionCon->On_DialogueBalloon_changeDistrict_noClerk_orNoItem(lineNum, isClerk, isItem,
                                                                       seconds);
  }
  void set_GoodsBalloon(int lineID, const class_Return_BuyItemResult& sale) {
    interactionCon->Set_MakeGoodsBalloon(lineID, sale);
  }
  void off_GoodsBalloon_DistrictChange() { interactionCon->off_GoodsBalloon_DistrictChange(); }

 private:
  Element buildLockPanel();
  Element buildPrompt();
  Element buildDisplayPanel();
  Element buildPager();

  void BtnClick_Panel_Button_LetsDisplay();
  void BtnClick_ChangeDisplaying();
  void BtnClick_StopDisplaying();
  void BtnClick_Panel_Button_ItemInfo();
  void btnClick_kingdomInfoOn();
  // The pager passes KingdomManager::kPageBack or kPageForward here.
  void btnClick_ChangeDistrict(int btnSide);
  void btnClick_LockArlert();

  void set_Localize();
  void set_ChangeDistrict(int district);
  void set_SlotLock();
  void set_SlotInactive();
  void set_Unlock();
  void showDisplayPanel(bool displaying);
  void showPrice();
  void set_PercentageText();
  void takeWaitingEntry();
  const class_StorageItemForm& entry() const;

  tKingdomTribe t_SlotKingdomTribe = tKingdomTribe::commun;
  int kingdomDistrictNum = 0;
  bool b_waitingDisplay = false;
  int waitingStorageID = 0;
  int nowDisplayItemID = 0;
  int storageID = 0;
  UI_DisplayStandComponent* parent_UI_displayStandComponent = nullptr;
  std::string kingdomNameLocalize;
  std::string districtLocalize;

  // The pointers from here down are null until build() and its helpers fill them.
  Image* header_ = nullptr;
  Node* go_tribeDistrict_textBox = nullptr;
  Label* Text_KingdomName = nullptr;
  Node* pannel_Lock = nullptr;
  Node* Pannel_LockIcon_Elf = nullptr;
  Node* Pannel_LockIcon_Orck = nullptr;
  Label* Text_LockPannel_BuyVisa = nullptr;
  Node* Pannel_btn_LetsDisplay = nullptr;
  Label* Text_btnLetsDisplay = nullptr;
  Node* Pannel_DispalyStand_unlock = nullptr;
  Image* Image_Item = nullptr;
  Label* Text_UI_ItemCost = nullptr;
  Label* Text_ItemCost = nullptr;
  Label* Text_ItemCostPercentage = nullptr;
  Label* Text_UI_ItemAmount = nullptr;
  Label* Text_ItemAmount = nullptr;
  Label* Text_ExpirationDate = nullptr;
  Label* Text_ExpirationDateValue = nullptr;
  Node* Button_StopDisplaying = nullptr;
  Label* Text_btnStopDisplaying = nullptr;
  Node* Button_ChangeDisplaying = nullptr;
  Label* Text_btnChangeDisplay = nullptr;
  Node* pager_ = nullptr;
  Label* text_DistrictNum = nullptr;
  Node* btn_KingdomInfo = nullptr;
  Image* Image_KindomInfoMArk = nullptr;
  interactionControler* interactionCon = nullptr;
  visaBuyPannel* com_VisaBuy = nullptr;
  farshoreNews* com_FarshoreNews = nullptr;
};

}  // namespace farshore
