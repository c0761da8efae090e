/*
 * Creates one row for each long quest, open or not, and afterwards only shows, hides and reorders
 * them. Creation moves the claimable rows to the front, and each showing of the list decides anew
 * which rows are seen.
 */
#include "office/quests/quest_list.hpp"

#include <algorithm>
#include <utility>

#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "office/quests/quest_row.hpp"

namespace farshore {

void longdayQuest::onCreated() {
  set_Localize();
  set_Initialize();
  set_Sorting_ClearQuestFirst();
}

void longdayQuest::set_Localize() {
  text_title_Research->setText(uiText(tUiCategory::ui4_OfficeLongQuest, 0));
}

void longdayQuest::set_Initialize() {
  // A second run would mount every row twice.
  if (std::exchange(isInitialize, true)) return;
  for (const int id : hub().officeData->dic_LongQuest.keys()) {
    auto& row = mount<prefab_QuestSlot>(*transform_ScrollViewContent, prefab_QuestSlot::build(id));
    dic_LongQuest.add(id, &row);
    row.set_Initialize(id);
  }
}

void longdayQuest::chek_OpenQuest() {
  const auto& quests = hub().officeData->dic_LongQuest;
  for (const auto& [id, row] : dic_LongQuest) row->setShown(quests.at(id).isListed());
  // The promise of more stays as long as at least one quest isn't active yet.
  moreToCome_->setShown(std::ranges::any_of(
      quests, [](const auto& entry) { return !entry.second.isNowQuestActive; }));
}

void longdayQuest::set_Sorting_ClearQuestFirst() {
  for (const auto& [id, row] : dic_LongQuest) {
    // Each claimable row goes to the very front, so the last one visited ends on top: visiting 201
    // and then 204 leaves 204 above 201.
    if (hub().officeData->dic_LongQuest.at(id).isClaimable()) row->node().setSiblingIndex(0);
  }
}

}  // namespace farshore
