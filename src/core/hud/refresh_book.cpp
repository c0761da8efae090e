/*
 * Notes which storage ids came or went, keeping only the latest change of each.
 */
#include "core/hud/refresh_book.hpp"

#include <algorithm>

namespace farshore {
namespace {

void moveId(int id, std::vector<int>& from, std::vector<int>& to) {
  // Id 7, noted as new and then removed twice, leaves the first list and stands once in the
  // second.
  std::erase(from, id);
  if (std::ranges::find(to, id) == to.end()) to.push_back(id);
}

}  // namespace

void ActiveFalseCategory_UpdateManager::update_Storage_NewItem_Variable(int storageID) {
  moveId(storageID, list_reMove_storageID, list_New_PhurchaseItemID);
}

void ActiveFalseCategory_UpdateManager::update_Storage_removeItem_Variable(int storageID) {
  moveId(storageID, list_New_PhurchaseItemID, list_reMove_storageID);
}

}  // namespace farshore
