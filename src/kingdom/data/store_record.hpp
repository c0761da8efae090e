#pragma once

#include <array>
#include <boost/describe/class.hpp>
#include <vector>

#include "core/prelude.hpp"

namespace farshore {

inline constexpr int kStoresPerDistrict = 3;
inline constexpr int kStaffPerStore = 2;
inline constexpr int kRelicsPerStore = 5;
inline constexpr int kNoClerk = -1;
inline constexpr float kShortestSaleSeconds = 2;
inline constexpr float kHighestLikeAbility = 99;

// A store's id is 1 or more, and its last digit is its plot: 0, 1 and 2 for A, B and C.
inline constexpr int plotOfStore(int storeID) { return storeID % 10; }
inline constexpr bool isStoreID(int storeID) {
  return storeID >= 1 && plotOfStore(storeID) < kStoresPerDistrict;
}

// A staff slot. Its two fields always change together.
struct es_StaffDataForm {
  bool isWorking = false;
  int clerkID = kNoClerk;
};
BOOST_DESCRIBE_STRUCT(es_StaffDataForm, (), (isWorking, clerkID))

// One store. Its four stats follow from its level, staff, district and relics, and are kept up to
// date by StoreDataComponent alone.
struct class_StoreDataForm {
  tKingdomTribe t_KingdomTribe = tKingdomTribe::commun;
  int districtNum = 0;
  int storeID = 0;
  tActiveCheck t_ActiveCheck = tActiveCheck::Lock;
  tGoods t_unLockGoods = tGoods::coin;
  int storeLvID = 0;
  std::array<es_StaffDataForm, kStaffPerStore> arrayClass_StaffData;
  float f_StoreSpeed = 0;  // Seconds a sale takes.
  std::array<int, 2> arrayInt_Mini_Max_guestBuyAmount{};
  float f_LikeAblility = 0;  // Percent.
  float i_diaTip = 0;
  std::vector<int> list_FSrelic;

  bool isOpen() const { return t_ActiveCheck == tActiveCheck::unlock; }

  // Seats the clerk if the player owns them, and empties the slot if not.
  void check_andAdd_WorkingClerkValid(int arrayNum, int clerkID);
  void set_notWorkingClerk(int arrayNum);
  // Also empties a slot whose clerk the player no longer owns.
  bool return_arrayIsWorking(int arrayNum);
  std::vector<int> workingClerks();
};

struct es_StoreSaveDataForm {
  tActiveCheck t_ActiveCheck = tActiveCheck::Lock;
  int storeLvID = 0;
  std::vector<int> list_FSrelic;
  std::array<es_StaffDataForm, kStaffPerStore> array_WorkingClerk;
};
BOOST_DESCRIBE_STRUCT(es_StoreSaveDataForm, (),
                      (t_ActiveCheck, storeLvID, list_FSrelic, array_WorkingClerk))

}  // namespace farshore
