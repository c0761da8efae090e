/*
 * Seats clerks in a store's slots and checks on reading that the player still owns them, so a
 * clerk who is gone leaves the slot at the next look.
 */
#include "kingdom/data/store_record.hpp"

#include "clerks/data/clerk_data.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"

namespace farshore {

namespace {

bool isOwned(int clerkID) { return hub().clerkData->dic_MyClerk.contains(clerkID); }

}  // namespace

void class_StoreDataForm::check_andAdd_WorkingClerkValid(int arrayNum, int clerkID) {
  if (!isOwned(clerkID)) return set_notWorkingClerk(arrayNum);
  arrayClass_StaffData.at(arrayNum) = {.isWorking = true, .clerkID = clerkID};
}

void class_StoreDataForm::set_notWorkingClerk(int arrayNum) {
  arrayClass_StaffData.at(arrayNum) = {};
}

bool class_StoreDataForm::return_arrayIsWorking(int arrayNum) {
  const es_StaffDataForm& slot = arrayClass_StaffData.at(arrayNum);
  // The reference sees the slot being emptied, so the return below then gives false.
  if (slot.isWorking && !isOwned(slot.clerkID)) set_notWorkingClerk(arrayNum);
  return slot.isWorking;
}

// Not const, since asking may empty slots. The result lists slot 0 before slot 1 and skips empty
// ones.
std::vector<int> class_StoreDataForm::workingClerks() {
  std::vector<int> clerks;
  for (int slot = 0; slot < kStaffPerStore; ++slot) {
    if (return_arrayIsWorking(slot)) clerks.push_back(arrayClass_StaffData.at(slot).clerkID);
  }
  return clerks;
}

}  // namespace farshore
