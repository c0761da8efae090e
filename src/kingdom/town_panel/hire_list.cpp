/*
 * Lists the player's clerks in a grid and blocks those who already work in a store. The rows come
 * from a pool, and a map from clerk id to row lets a block be set or lifted directly. The list is
 * filled on creation and again on a later showing if an update is owed, while the blocks are
 * redone on each showing.
 */
#include "kingdom/town_panel/hire_list.hpp"

#include "clerks/data/clerk_data.hpp"
#include "clerks/list/clerk_icon.hpp"
#include "core/hub/data_manager.hpp"
#include "core/hud/refresh_book.hpp"
#include "core/theme/widgets.hpp"
#include "kingdom/data/store_data.hpp"
#include "kingdom/town_panel/picker_sheet.hpp"
#include "kingdom/town_panel/town_captions.hpp"

namespace farshore {

Element ClerkListManager::build() {
  constexpr int kColumns = 5;
  Scripted<ClerkListManager> self("HireList");
  return pickerSheet(std::move(self), TownText::ChooseClerk, TownText::HireHint,
                     self.call(&ClerkListManager::btnClick_InActive_ClerkListManager),
                     scrollView(self->list_Id_ClerkPrefab.attach(
                         grid(kColumns, {.gap = 10, .padding = {4, 8}}), Prefab_ClerkIcon::build)));
}

// The first showing skips the rebuild, because onCreated has already filled the list. Blocks come
// after a rebuild, since a row may by then stand for another clerk.
void ClerkListManager::onShown() {
  auto& owed = ActiveFalseCategory_UpdateManager::Instance();
  if (owed.b_Update_Storeinfo_ClerkList && isInitialize) initialize_ClerkList();
  owed.Initialize_Storeinfo_ClerkList_Variable();
  set_Block();
  isInitialize = true;
}

// The grade index gives the order, but keys that dic_MyClerk lacks are left out, so each row has a
// record behind it.
void ClerkListManager::initialize_ClerkList() {
  const ClerkDataComponent& clerks = *hub().clerkData;
  std::vector<int> listed;
  for (const auto& [grade, keys] : clerks.dic_MyClerk_SortingByGrade) {
    for (const int key : keys) {
      if (clerks.dic_MyClerk.contains(key)) listed.push_back(key);
    }
  }

  // The map holds addresses of pooled rows. It is emptied first and the pool gets its full size
  // before an address is taken, so no entry outlasts a resize.
  dic_ClerkPrefab.clear();
  list_Id_ClerkPrefab.resize(listed.size());
  for (std::size_t place = 0; place < listed.size(); ++place) {
    list_Id_ClerkPrefab[place].set_ClerkIcon_inStoreInfoClerkList(listed[place]);
    dic_ClerkPrefab.add(listed[place], &list_Id_ClerkPrefab[place]);
  }
}

// All rows are cleared first, or a clerk who has left a store since would stay blocked. Each
// working clerk is expected to have a row.
void ClerkListManager::set_Block() {
  for (Prefab_ClerkIcon* clerk : list_Id_ClerkPrefab) clerk->set_UnableHired_BlackPannelInActive();
  for (auto& [id, store] : hub().storeDataComponent->dic_myStoreData) {
    for (const int clerkID : store.workingClerks()) {
      dic_ClerkPrefab.at(clerkID)->set_UnableHired_BlackPannelActive(store.t_KingdomTribe,
                                                                     store.districtNum);
    }
  }
}

void ClerkListManager::set_fireClerkinActiveBlock(int clerkID) {
  dic_ClerkPrefab.at(clerkID)->set_UnableHired_BlackPannelInActive();
}

void ClerkListManager::btnClick_InActive_ClerkListManager() {
  playEffect(tSoundEffect::btnBack);
  hide();
}

}  // namespace farshore
