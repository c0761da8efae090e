#pragma once

#include <array>

#include "core/hud/main_screens.hpp"
#include "core/prelude.hpp"

namespace farshore {

class UI_FixedManager;

// The bars above and below the main screens: the counters, the day's progress and the five tabs.
class UiElement_Fixed : public Component {
 public:
  int i_ActiveCategoryNum = screen::kSales;

  Element buildTopBars(UI_FixedManager& hud);
  Element buildBottomBar();

  void btnClick_bottomCategory(int categoryNum);
  // The middle of a tab, as a screen point.
  Vec2 return_CategoryBtnP(int cateNum) const;

  // Also reports the balance to the quest that watches it.
  void update_GoldCoin();
  void update_blueDia();
  void update_flower();
  void update_StorageAmount();
  void update_DayBar(float dayIndex);

  void set_localize();
  void check_isTest(bool isTest);

 private:
  static constexpr float kDayBarLength = 180;

  void onCreated() override;
  void onStarted() override;

  Element buildCounters();
  Element buildDayBar();
  Element buildTab(int number);
  // The captions of a tab: on its plain look, and on its selected one.
  std::pair<Label**, Label**> tabCaptions(int number);
  void switchTo(int next);
  void setTabSelected(int number, bool selected);

  template <class Part>
  using PerTab = std::array<Part*, screen::kCount>;

  PerTab<Node> Go_btn_unSeleted{};
  PerTab<Node> Go_btn_Seleted{};
  Label* Text_btn_Employee = nullptr;
  Label* Text_btn_OrderItem = nullptr;
  Label* Text_btn_Sales = nullptr;
  Label* Text_btn_Office = nullptr;
  Label* Text_btn_Shop = nullptr;
  Label* Text_btn_Employee_select = nullptr;
  Label* Text_btn_OrderItem_select = nullptr;
  Label* Text_btn_Sales_select = nullptr;
  Label* Text_btn_Office_select = nullptr;
  Label* Text_btn_Shop_select = nullptr;
  Label* text_btn_PostBox = nullptr;
  Label* text_btn_Storage = nullptr;
  Label* text_btn_Rank = nullptr;
  Label* Text_GoldCoin_Count = nullptr;
  Label* Text_BlueDia_Count = nullptr;
  Label* Text_Flower_Count = nullptr;
  Label* Text_Storage_Count = nullptr;
  Image* Image_DayBar = nullptr;
  Node* daySun_ = nullptr;
  Label* Text_TesterName = nullptr;
};

}  // namespace farshore
