#pragma once

#include <string>

#include "core/prelude.hpp"

namespace farshore {

class UI_DisplayStandComponent;
class farshoreNews;
class interactionControler;
class visaBuyPannel;
struct class_StorageItemForm;

// One kingdom's strip of the sales screen: a card with the storage entry that its stores sell, and
// the bars and balloons over those stores. What is on display is kept in the kingdom data.
class DisplayItemSlot : public Component {
 public:
  static Element build(tKingdomTribe tribe);

  // Covers the whole strip, for the kingdom's view to line itself up with.
  Node* kindomViewSize_rectTransform = nullptr;
  interactionControler* interactionCon = nullptr;

  void set_Slot(tKingdomTribe tribe);
  void update_displaySlot();

  void set_ItemOnDisplay(int entryID);
  void set_ItemStopDisplaying();
  void set_ItemStopDisplaying_forDisposal();
  void update_displayItemPrice();
  void update_displayItemAmount();
  void update_ExpirationDate();

  void set_waitingDisplay(bool waiting, int entryID);
  void set_On_ChangeDisplayButton();
  void reSet_all_ChangeDisplayButton();
  void showKingdomInfoButton(bool shown);

  void active_VisaBuy();
  void set_NewsContent(const std::string& storyID);

 private:
  void BtnClick_Panel_Button_LetsDisplay();
  void BtnClick_ChangeDisplaying();
  void BtnClick_StopDisplaying();
  void BtnClick_Panel_Button_ItemInfo();
  void btnClick_kingdomInfoOn();
  void btnClick_ChangeDistrict(int btnSide);
  void btnClick_LockArlert();

  void set_Localize();
  void set_ChangeDistrict(int district);
  void set_SlotLock();
  void set_SlotInactive();
  void set_Unlock();
  void showPrice();
  void takeWaitingEntry();
  const class_StorageItemForm& entry() const;

  tKingdomTribe t_SlotKingdomTribe = tKingdomTribe::commun;
  int kingdomDistrictNum = 0;
  bool b_waitingDisplay = false;
  int waitingStorageID = 0;
  int nowDisplayItemID = 0;
  int storageID = 0;
  UI_DisplayStandComponent* parent_UI_displayStandComponent = nullptr;
  visaBuyPannel* com_VisaBuy = nullptr;
  farshoreNews* com_FarshoreNews = nullptr;
};

}  // namespace farshore
