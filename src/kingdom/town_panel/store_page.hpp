/*
 * Declares the page for a single store, which draws itself from the record found by storeID.
 * set_StoreInfo picks the store and refreshes everything, while the relics can also be refreshed
 * alone. The next-level calculations are static and work from their arguments only, so they need
 * no page.
 */
#pragma once

#include <array>
#include <string>
#include "core/prelude.hpp"
#include "kingdom/town_panel/store_picture.hpp"

namespace farshore {

// Only pointers to these two are held here, so their full definitions are not needed in this
// header.
class StoreinfoClerkIcon;
class prefab_FSrelicSlot;

// A store's tab of the town panel: its staff, its relics, and its stats now and at the next level.
class StoreInfoComponent : public Component {
 public:
  using BuyRange = std::array<int, 2>;

  static Element build();

  // Call this before the other public methods that act on a store: until then storeID is 0, which
  // need not be a store on record.
  void set_StoreInfo(const std::string& storeABC, tKingdomTribe tribe, int store, int district);
  void update_FsRelicList();
  void btnClick_addClerk();
  void btnClick_upgradeStore();

  // Both keep what the clerks and relics add, and change only the level's share.
  static BuyRange func_calculateNextLvBuyAmount(const BuyRange& nowBuyAmountArray, int nowLv,
                                                tKingdomTribe tribe, int district);
  // Returns the number as text without its unit, and not below kShortestSaleSeconds.
  static std::string func_calculateNextLvSpeed(float nowSpeed, int nowLv, tKingdomTribe tribe,
                                               int district);

 protected:
  void onCreated() override;

 private:
  Element buildStaff(const Action& onHire);
  Element buildRelics();
  Element buildLevel(Action onUpgrade);

  // Const for the page only: the record it returns can be changed through the reference.
  class_StoreDataForm& record() const;
  bool isAtTopLevel() const;
  void showStats();
  void showNextLevel();
  void showStaff();

  int storeID = 0;
  int districtNum = 0;
  tKingdomTribe t_kingdomTribe = tKingdomTribe::human;
  // The same index in this array and the next means the same staff slot, and one of the two is
  // shown at a time.
  std::array<Node*, kStaffPerStore> array_hireClerkBtn{};
  std::array<StoreinfoClerkIcon*, kStaffPerStore> array_ClerkSlot{};
  std::array<prefab_FSrelicSlot*, kRelicsPerStore> array_FSrelicSlot{};
  StorePicture picture_;

  Label* text_titleStoreLv = nullptr;
  Label* text_buyAmount = nullptr;
  Label* text_likeAbility = nullptr;
  Label* text_buySpeed = nullptr;
  Label* text_diaTip = nullptr;
  Label* text_btnUpgrade = nullptr;
  Label* text_HiredClerk = nullptr;
  Label* text_FSrelic = nullptr;
  Node* upgradeButton_ = nullptr;
  Image* image_upgradeGoods = nullptr;
  Label* text_UpgradeCost = nullptr;

  Label* text_presentLV = nullptr;
  Label* text_presentBuyAmount = nullptr;
  Label* text_presentLikeAbility = nullptr;
  Label* text_PresentDiaTip = nullptr;
  Label* text_presentBuySpeed = nullptr;
  // Only level, buying amount and sale time have a next-level label; the other two stats are shown
  // for the present level alone.
  Label* text_nextLV = nullptr;
  Label* text_nexBuyAmount = nullptr;
  Label* text_nextBuySpeed = nullptr;
};

}  // namespace farshore
