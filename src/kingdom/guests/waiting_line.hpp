#pragma once

#include <vector>

namespace farshore {

struct class_waitRowCheck {
  bool b_isGuest = false;
  int i_GuestID = 0;
};

// Who stands in which row of one store's line. Row 0 is at the counter.
struct class_waitLineCheck {
  class_waitLineCheck();

  void add_Guest(int rowNum, int characterID);
  // The head leaves, and everybody else takes the row in front.
  void abs_Guest_EndShopping();

  int rowGuestCount = 0;
  std::vector<class_waitRowCheck> list_class_rowCheck;
};

// What a leaving guest carries.
struct class_DeathCharaterInfo {
  void set_Info(bool isItem, int iID) {
    isItemInHand = isItem;
    ItemID = iID;
  }

  bool isItemInHand = false;
  int ItemID = 0;
};

}  // namespace farshore
