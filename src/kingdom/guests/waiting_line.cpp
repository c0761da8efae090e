/*
 * Keeps a line without gaps: rows 0 up to rowGuestCount are taken in order of arrival, so a new
 * guest must be added at row rowGuestCount.
 */
#include "kingdom/guests/waiting_line.hpp"

#include "core/data/tuning.hpp"

namespace farshore {

class_waitLineCheck::class_waitLineCheck()
    : list_class_rowCheck(Singletone::i_line_GuestCountMax) {}

void class_waitLineCheck::add_Guest(int rowNum, int characterID) {
  list_class_rowCheck.at(rowNum) = {true, characterID};
  ++rowGuestCount;
}

void class_waitLineCheck::abs_Guest_EndShopping() {
  if (rowGuestCount == 0) return;
  --rowGuestCount;
  // Guests 7, 4 and 9 become 4 and 9. Row 2 is then marked empty but still holds ID 9, so readers
  // must stop at rowGuestCount.
  for (int row = 0; row < rowGuestCount; ++row) {
    list_class_rowCheck[row] = list_class_rowCheck[row + 1];
  }
  list_class_rowCheck[rowGuestCount].b_isGuest = false;
}

}  // namespace farshore
