/*
 * Lays out the relic card and binds its picture, labels and price button to the fields that
 * set_Initialize fills later. No relic is chosen here, so a freshly built card has no content of
 * its own.
 */
#include "office/relics/relic_card.hpp"

#include "core/theme/widgets.hpp"
#include "office/relics/relic_look.hpp"

namespace farshore {

Element FSrelicSlot::build() {
  Scripted<FSrelicSlot> self("Relic");
  // One action serves both the card and its price button, so a tap on either opens the same order
  // sheet. The purchase itself is made there.
  const Action open = self.call(&FSrelicSlot::btnClick_FSrelic_ItemOrderSheet);
  Element heading = row({.gap = 8},
                        column({}, text(&self->Text_ItemName, font::kBody.sized(26)).named("Name"),
                               text(&self->Text_ItemCount, font::kCaption).named("Owned"))
                            .grow(),
                        textButton({.name = "Price",
                                    .tone = Tone::Farshore,
                                    .label = &self->Text_FlowerCost,
                                    .icon = icon("flowerSmall"),
                                    .onClick = open})
                            .width(140)
                            .bind(&self->priceButton_));
  return self.onTap(open).with(
      card(row({.gap = 14}, relicFrame(&self->Image_Item).size(112),
               column({.gap = 6}, std::move(heading),
                      inset(text(&self->Text_Buff, font::kSmall).named("Buffs")).padding({12, 4}))
                   .grow())));
}

}  // namespace farshore
