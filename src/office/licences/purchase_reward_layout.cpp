/*
 * Lays out the purchase reward as a pop-up with a gift picture, a row of goods cells and the
 * receive button. No close action is passed in. The row belongs to the cell pool, which is given
 * the builder for the cells that itemSlotSet takes.
 */
#include "office/licences/purchase_reward.hpp"

#include "core/theme/popup.hpp"
#include "office/idle_rewards/goods_cell.hpp"
#include "office/showcase.hpp"

namespace farshore {

Element itemRewardComponent::build() {
  Scripted<itemRewardComponent> self("PurchaseReward");
  return popup(
      std::move(self),
      {.titleLabel = &self->text_TitleItemReward, .color = color::kGo, .width = 600},
      column({.gap = 22}, showcase(nullptr, icon("gift")),
             self->cells_.attach(row({.gap = 14, .justify = Align::Center}),
                                 prefab_autoRewardSlot::build),
             textButton({.name = "Receive",
                         .label = &self->text_BtnReceive,
                         .onClick = self.call(&itemRewardComponent::btnClick_recieveReward),
                         .textSize = 28})
                 .height(80)));
}

}  // namespace farshore
