#pragma once

#include <array>
#include <string>
#include "clerks/clerk_portrait.hpp"
#include "core/prelude.hpp"
#include "kingdom/town_panel/store_picture.hpp"

namespace farshore {

// A working clerk on a store's tile.
class smallStoreClerkIconSlot : public Component {
 public:
  static Element build();

  void set_ClerkIcon(int clerkID);

 private:
  ClerkPortrait portrait_;
};

// An open store on the district tab; a tap leads to its own tab.
class smallStoreSlot : public Component {
 public:
  static Element build(int tab);

  void set_SmallStoreSlot(const std::string& storeABC, int storeID);
  void btnClick_switch_storePanel(int switchStoreNum);

 private:
  std::array<smallStoreClerkIconSlot*, kStaffPerStore> array_ClerkIcon{};
  Label* text_storeNum = nullptr;
  Label* text_Lv = nullptr;
  StorePicture picture_;
};

// The button that buys the store of an empty plot.
class storeBuyBtnSlot : public Component {
 public:
  static Element build();

  // `storeCount` is the plot, from 0.
  void set_buyBtn(int store, int storeCount);
  void btnClick_buyStore();

 private:
  const BigInt& price() const;

  Label* text_buyInfo = nullptr;
  Image* image_GoodsImage = nullptr;
  Label* text_Cost = nullptr;
  int storeID = 0;
  tKingdomTribe t_Kingdom = tKingdomTribe::human;
  int storeLv = 0;
  int districtNum = 0;
};

}  // namespace farshore
