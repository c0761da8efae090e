/*
 * Lays out the order sheet as a popup with the relic's picture, story and effects above a buy
 * button that carries the price. The relic's name serves as the popup's title, and closing goes
 * through btnClick_CloseOrderSheet.
 */
#include "office/relics/relic_order_sheet.hpp"

#include "core/theme/popup.hpp"
#include "office/showcase.hpp"

namespace farshore {

Element FSrelicOrderSheetManager::build() {
  Scripted<FSrelicOrderSheetManager> self("RelicOrderSheet");
  // go_OderBtnGroup is bound to the whole buy button, so hiding it takes the label and the price
  // away together.
  return popup(
      std::move(self),
      {.titleLabel = &self->text_ItemName,
       .color = color::kFarshore,
       .onClose = self.call(&FSrelicOrderSheetManager::btnClick_CloseOrderSheet),
       .width = 600},
      column({.gap = 18}, showcase(&self->image_ItemImage),
             text(&self->text_Explanation, font::kParagraph.colored(color::kQuiet).centered())
                 .named("Story"),
             inset(text(&self->effects_, font::kBody.centered()).named("Buffs")),
             priceButton({.name = "Buy",
                          .label = &self->btn_Order,
                          .icon = icon("flowerSmall"),
                          .onClick = self.call(&FSrelicOrderSheetManager::btnClick_OrderComfirm),
                          .textSize = 26},
                         &self->price_)
                 .height(92)
                 .bind(&self->go_OderBtnGroup)));
}

}  // namespace farshore
