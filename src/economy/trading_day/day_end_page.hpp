#pragma once

#include "core/prelude.hpp"
#include "economy/trading_day/day_end_rows.hpp"
#include "platform/ui/row_pool.hpp"

namespace farshore {

struct class_StoryEventResult;

// The report between two days: the takings, the stores that lack clerks, the goods about to expire,
// and whether the game was saved. It starts the next day, by itself if the player wishes.
class EndDayPageCompoent : public Component {
 public:
  static Element build();

  // Also rolls today's income over into yesterday's.
  void set_Endday(const class_StoryEventResult& storyEnent);
  void set_DayEndSaveDone();
  // The page then waits for the player, whatever the preference, so that this is seen.
  void showSaveFailed();

 protected:
  void onShown() override;
  void onCreated() override { set_Localize(); }
  void onHidden() override { isDayEndSaveDone = false; }

 private:
  Element buildTakings();
  Element buildLists();

  void set_Localize();
  void check_AutoStart();
  void set_NeedClerk();
  void check_ExpirationDate_Item();
  static std::string check_ABC(int storeID);
  void all_saveDone();
  void showStatus(std::string status, bool failed = false);
  Routine countDown();
  void btnClick_StartNewDay();
  void getToggle();

  RowPool<ExpirationDateSlot> list_ExpirationSlot;
  RowPool<prefab_NeedClerkStore> list_pf_needClerkStore;
  Node* fullyStaffed_ = nullptr;
  Label* text_EndSale = nullptr;
  Label* text_TodayMoney = nullptr;
  Label* text_CompareMoneyPer = nullptr;
  Label* text_BtnStartNewDay = nullptr;
  Label* text_SaveInfo = nullptr;
  Label* text_FarshoreNews = nullptr;
  Label* text_ExpirationDate = nullptr;
  Label* text_ToggleInfo = nullptr;
  Label* text_Saving = nullptr;
  Label* text_TodayMoneyIndex = nullptr;
  Label* text_CompareMoneyPerIndex = nullptr;
  Toggle* checkBox_autoStartDayendPage = nullptr;
  Node* GO_Toggle = nullptr;
  bool isDayEndSaveDone = false;
  int autoStartTimer = 0;
  Routine countdown_;
};

}  // namespace farshore
