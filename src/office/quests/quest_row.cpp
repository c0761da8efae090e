/*
 * Shows one long quest and pays out its reward. The row keeps a pointer to the quest in the office
 * data, not a copy, so each redraw shows its present state. A claim changes that data through the
 * hub and then refreshes the row.
 */
#include "office/quests/quest_row.hpp"

#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/sprites/interface_sprites.hpp"
#include "core/sprites/sprite_registry.hpp"

namespace farshore {

void prefab_QuestSlot::set_localize() {
  text_btn_Receive->setText(uiText(tUiCategory::ui4_OfficeQuestSlot, 0));
}

void prefab_QuestSlot::set_Initialize(int slotID) {
  questID = slotID;
  QuestData = hub().officeData->dic_LongQuest.find(slotID);
  if (!QuestData) return;
  t_QuestDay = tQuestDay::longDay;
  redraw();
}

void prefab_QuestSlot::set_UpdateSlot() {
  // The row can be shown before it has a quest, or after its id wasn't found.
  if (!QuestData) return;
  redraw();
  if (QuestData->isClaimable()) node().setSiblingIndex(0);
  // A quest that is cleared for good leaves the list at once.
  if (QuestData->isQuestClear) hide();
}

void prefab_QuestSlot::redraw() {
  display_.show(*QuestData);
  const GR_Buttons& faces = *sprites().gr_buttons;
  btn_Receive->setEnabled(QuestData->isClaimable());
  Image_btn->setSprite(QuestData->isClaimable() ? faces.redBtn : faces.grayBtn);
}

// The order check saves, so the diamonds and the claim reach the disk together.
void prefab_QuestSlot::btnClick_ReceiveQuestReward() {
  playEffect(tSoundEffect::btnUiSelect);
  // Taken before the quest moves on below, so that the amount paid is the one the row was showing.
  const auto reward = static_cast<float>(QuestData->rewardIndex);
  hub().startingVariableIndexData->add_Dia_UpdateFixedUi_Top(reward);
  hub().officeData->UpdateQuestData_LevelUp_And_ActiveCheck(questID);
  hub().officeData->Check_NextOrderQuestActive();
  set_UpdateSlot();
}

}  // namespace farshore
