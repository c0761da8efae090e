/*
 * Shows the relics that the player has, in a picker sheet with two columns. Cells are added when
 * the list is shown and kept from then on, so a later showing mounts only what is new and
 * refreshes the rest. The map from relic id to cell tells which relics already have one.
 */
#include "office/relics/owned_relic_list.hpp"

#include "core/hub/data_manager.hpp"
#include "core/theme/widgets.hpp"
#include "economy/data/storage_data.hpp"
#include "kingdom/town_panel/picker_sheet.hpp"
#include "kingdom/town_panel/town_captions.hpp"
#include "office/relics/relic_cell.hpp"

namespace farshore {

Element FSrelicListManager::build() {
  constexpr int kColumns = 2;
  Scripted<FSrelicListManager> self("RelicList");
  self->prefab_fsRelic = &prefab_FSrelicSlot::build;
  return pickerSheet(
      std::move(self), TownText::ChooseRelic, TownText::RelicHint,
      self.call(&FSrelicListManager::btnClick_CloseRelicList),
      stack({},
            scrollView(
                grid(kColumns, {.gap = 8, .padding = {0, 8}}).bind(&self->transform_strollContent)),
            emptyNotice(townText(TownText::NoRelicsOwned)).bind(&self->emptyNote_)));
}

void FSrelicListManager::onShown() {
  for (const auto& [relicID, held] : hub().storageData->dic_FSrelicItem_userHave) {
    // Without this check, each showing would mount a second cell for the same relic.
    if (dic_fsRelic.contains(relicID)) continue;
    auto& cell = mount<prefab_FSrelicSlot>(*transform_strollContent, prefab_fsRelic());
    cell.set_FSrelicListSlot(relicID);
    dic_fsRelic.add(relicID, &cell);
  }
  // Judged by the cells, which are never removed here: after the first relic the note stays
  // hidden.
  emptyNote_->setShown(dic_fsRelic.empty());
  set_UpdateSlot();
}

void FSrelicListManager::set_UpdateSlot() {
  for (const auto& [relicID, cell] : dic_fsRelic) cell->set_Update_FsRelicListSlot();
}

void FSrelicListManager::update_SlotCount(int fsRelicID) {
  // The relic must already have its cell, which it gets when the list is shown.
  dic_fsRelic.at(fsRelicID)->set_Update_FsRelicListSlot();
}

void FSrelicListManager::btnClick_CloseRelicList() { hide(); }

}  // namespace farshore
