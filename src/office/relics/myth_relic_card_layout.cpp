/*
 * Lays out the card of a myth relic, with its picture on the left and its name, story, ending and
 * price on the right. The texts and the picture are only bound here; set_Initialize fills them.
 */
#include "office/relics/myth_relic_card.hpp"

#include "core/theme/widgets.hpp"

namespace farshore {

Element MythRelicCom::build() {
  constexpr Color kNight = Color::rgb(0x43306b);
  Scripted<MythRelicCom> self("MythRelic");
  Element shrine = stack({.padding = 10}, image(loadSprite("Sprite/Card/rays")).floating(),
                         image().bind(&self->Image_Item))
                       .backed(chrome("outlined"), kNight)
                       .size(180);
  // The price is the Order button's own label, so setting Text_FlowerCost writes on the button.
  // The story keeps a height of at least 66, so a short one doesn't flatten the card.
  return self.with(card(row(
      {.gap = 16}, std::move(shrine),
      column(
          {.gap = 4}, text(&self->Text_ItemName, font::kHeading).named("Name"),
          text(&self->Text_itemInfo, font::kCaption.wrapping().alignedTop())
              .named("Story")
              .minSize(0, 66),
          row({}, tag(kNight, text(&self->Text_EndingNum, font::kLight.sized(20)).named("Ending")),
              spacer(),
              textButton({.name = "Order",
                          .tone = Tone::Farshore,
                          .label = &self->Text_FlowerCost,
                          .icon = icon("coinSmall"),
                          .onClick = self.call(&MythRelicCom::btnClick_FSrelic_ItemOrderSheet)})
                  .width(180)))
          .grow())));
}

}  // namespace farshore
