/*
 * Lays out the pop-up of idle rewards and ties its widgets to the component. The content stacks
 * the grid of waiting goods, a notice for when there are none, and two collecting buttons. The
 * component later fills the grid and switches between grid and notice.
 */
#include "core/alerts/alert_numbers.hpp"
#include "core/shortcuts.hpp"
#include "core/theme/popup.hpp"
#include "office/idle_rewards/collect_list.hpp"
#include "office/idle_rewards/goods_cell.hpp"

namespace farshore {

Element autoRewardMiniCategory::build() {
  using Self = autoRewardMiniCategory;
  Scripted<Self> self("IdleRewards");
  // Creation mounts the cells through this function, so it is set while the pop-up is being built.
  self->prefab_AutoRewardSlot = &prefab_autoRewardSlot::build;

  // The caption and the grid share one column so that they show and hide together. The grid starts
  // empty.
  Element waiting =
      column({.gap = 16},
             label(font::kParagraph.colored(color::kQuiet).centered(),
                   uiText(tUiCategory::ui4_OfficeReport, 102)),
             grid(3, {.gap = 12, .justify = Align::Center}).bind(&self->transform_ScrollContent));
  // The buttons stay in view when nothing is waiting, and a press then raises the same message as
  // the notice. Only the first has its caption bound, as it can change to the doubled one.
  Element buttons = row({.gap = 14},
                        textButton({.name = "Collect",
                                    .label = &self->text_BtnReceive,
                                    .onClick = self.call(&Self::btnClick_RecieveReward),
                                    .textSize = 26})
                            .height(80)
                            .grow(),
                        textButton({.name = "CollectWithAd",
                                    .tone = Tone::Go,
                                    .text = "x2 " + uiText(tUiCategory::ui4_OfficeQuestSlot, 0),
                                    .icon = icon("ad"),
                                    .onClick = self.call(&Self::btnClick_RecieveReward_ShowAd),
                                    .textSize = 26})
                            .height(80)
                            .grow()
                            .bind(&self->btn_AdBtn));
  Element content = column(
      {.gap = 24}, waiting.bind(&self->waitingGoods_),
      emptyNotice(uiText(tUiCategory::alertMessage, alert::kNoIdleReward)).bind(&self->emptyNote_),
      std::move(buttons));

  return popup(std::move(self),
               {.titleLabel = &self->text_AutoReward, .onClose = self.call(&Self::close)},
               std::move(content));
}

}  // namespace farshore
