#include "office/relics/relic_card.hpp"

#include "core/theme/widgets.hpp"
#include "office/relics/relic_look.hpp"

namespace farshore {

Element FSrelicSlot::build() {
  Scripted<FSrelicSlot> self("Relic");
  const Action open = self.call(&FSrelicSlot::btnClick_FSrelic_ItemOrderSheet);
  return self.onTap(open).with(card(row(
      {.gap = 14}, relicFrame(&self->Image_Item).size(108),
      column(
          {.gap = 2}, text(&self->Text_ItemName, font::kBody.sized(26)).named("Name"),
          text(&self->Text_Buff, font::kSmall.colored(color::kFarshore).wrapping()).named("Buffs"),
          text(&self->Text_ItemCount, font::kCaption).named("Owned"))
          .grow(),
      textButton({.name = "Price",
                  .tone = Tone::Farshore,
                  .label = &self->Text_FlowerCost,
                  .icon = icon("flowerSmall"),
                  .onClick = open})
          .width(132))));
}

}  // namespace farshore
