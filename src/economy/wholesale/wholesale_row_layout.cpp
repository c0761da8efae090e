/*
 * Builds the card of a wholesale row: the picture, then the name above margins or cost, then the
 * order button. Margins and cost are both laid out in every card, and the row shows one of them
 * once it knows its item.
 */
#include "core/theme/widgets.hpp"
#include "economy/goods_widgets.hpp"
#include "economy/wholesale/wholesale_row.hpp"

namespace farshore {
namespace {

// The pointer parameters are addresses of the row's fields, through which it later reaches the
// widgets. The human market leaves out the last two, since the row does not change its badge or
// coin.
Element margin(tKingdomTribe market, Label** value, Control_GrayScale** greySwitch = nullptr,
               Node** coin = nullptr) {
  return row({.gap = 8},
             greyable(marketBadge(market, 36), greySwitch)
                 .with(image(icon("coinSmall"))
                           .size(19)
                           .floating(Align::End, Align::End, {4, 2})
                           .bind(coin)),
             text(value).named(enumName(market)))
      .grow();
}

}  // namespace

Element WholeSaleStoreItemSlot::build() {
  Scripted<WholeSaleStoreItemSlot> self("Item");
  // Shared by the card and its button, so a tap on either opens the same order sheet.
  const Action openSheet = self.call(&WholeSaleStoreItemSlot::BtnClick_Panel_Button_ItemInfo);

  Element margins = row({.gap = 4}, margin(tKingdomTribe::human, &self->Text_HumanCost),
                        margin(tKingdomTribe::elf, &self->Text_ElfCost, &self->grayscale_elfIcon,
                               &self->image_elfCoin),
                        margin(tKingdomTribe::orc, &self->Text_OrcCost, &self->grayscale_orcIcon,
                               &self->image_OrcCoin))
                        .named("Margins")
                        .bind(&self->go_ItemPannel);
  Element cost = amount(icon("coinSmall"), &self->Text_LicenseCost, font::kHeading)
                     .named("Cost")
                     .bind(&self->go_LicensePannel);

  // The background is bound because the row replaces this "card" chrome with the style of its
  // item.
  return self.backed(chrome("card"))
      .bind(&self->image_panelBase)
      .padding({14, 12, 16, 18})
      .onTap(openSheet)
      .with(row({.gap = 14}, slot(&self->Image_Item, 96),
                column({.gap = 6}, text(&self->Text_ItemName, font::kHeading).named("Name"),
                       std::move(margins), std::move(cost))
                    .grow(),
                textButton({.name = "Order", .label = &self->Text_btnLetsBuy, .onClick = openSheet})
                    .width(124)
                    .bind(&self->btn_Buy)));
}

}  // namespace farshore
