/*
 * Lays out the office's quest list and its rows. A row is built empty, with its pieces bound to
 * the component, and gets its quest later through set_Initialize. The list is built without rows,
 * which its component mounts into the bound column.
 */
#include "core/shortcuts.hpp"
#include "office/quests/quest_list.hpp"
#include "office/quests/quest_row.hpp"
#include "office/screen/office_pieces.hpp"

namespace farshore {
namespace {

Element promiseOfMore() {
  const std::string words = uiText(tUiCategory::ui4_OfficeLongQuest, 100);
  return inset(row({.gap = 30, .padding = {32, 22}}, image(icon("lock")).size(56),
                   label(font::kParagraph.colored(color::kQuiet), words).grow()))
      .margin({0, 8, 0, 0});
}

}  // namespace

// The id serves here only to name the node.
Element prefab_QuestSlot::build(int questID) {
  Scripted<prefab_QuestSlot> self("Quest" + std::to_string(questID));
  QuestDisplay& quest = self->display_;
  // The Collect button is bound twice, as the button that redraw() enables and as the image whose
  // face it changes between red and gray.
  return self.with(
      card(row({.gap = 14, .padding = {16, 14, 16, 24}}, quest.buildReward(88),
               column({.gap = 8}, quest.buildTitle(font::kBody), quest.buildGauge()).grow(),
               textButton({.name = "Collect",
                           .tone = Tone::Stop,
                           .label = &self->text_btn_Receive,
                           .onClick = self.call(&prefab_QuestSlot::btnClick_ReceiveQuestReward)})
                   .size(136, 76)
                   .bind(&self->btn_Receive)
                   .bind(&self->Image_btn))));
}

Element longdayQuest::build() {
  Scripted<longdayQuest> self("Quests");
  // The quest rows have a column of their own. Moving a row to index 0 reorders it among the
  // quests alone, and the promise of more stays beneath them.
  return self.with(
      column({.gap = 10}, well(officeHeading("quest", &self->text_title_Research)).height(56),
             scrollView(column({.padding = {0, 0, 0, 16}},
                               column({.gap = 8}).bind(&self->transform_ScrollViewContent),
                               promiseOfMore().bind(&self->moreToCome_)))
                 .grow()));
}

}  // namespace farshore
