/*
 * Lays out the pack card in two forms, a wide one for the full list width and a narrow tile. Both
 * bind the members that the card's logic writes to and choose the cell layout that it mounts
 * later, so the same code serves either form. The optional parts differ: the wide card has an
 * explanation and the tile has a picture, and the pointer of the missing part stays null.
 */
#include "core/theme/widgets.hpp"
#include "shop/screen/goods_cell.hpp"
#include "shop/screen/pack_card.hpp"

namespace farshore {

// Both buttons lie in one stack and take up the same place. The ad button starts hidden, and
// showGiftState shows one and hides the other, so packs other than the daily gift keep the buy
// button.
Element prefab_InAppSlot::buttons() {
  return stack(
      {},
      textButton({.name = "Buy",
                  .label = &text_butCost,
                  .onClick = [this] { btnClick_BuyItem(); },
                  .textSize = 22})
          .bind(&btn_Buy),
      button(
          "WatchAd", Tone::Gold, [this] { btnClick_WatchRewardAd(); },
          column({.align = Align::Center, .justify = Align::Center}, image(icon("ad")).size(34),
                 text(&text_whatchAd, buttonText(Tone::Gold, 22))))
          .hidden()
          .bind(&btn_WhatchAd));
}

Element prefab_InAppSlot::build(Color color) {
  Scripted<prefab_InAppSlot> self("Pack");
  // Stored now and called once for each goods when the card is set up. It must be set before
  // set_Initialize, which mounts the cells through it.
  self->pre_InappItemSlot = [] { return prefab_InAppItemSlot::build(76); };
  Element title =
      row({.gap = 8, .padding = {18, 8}},
          text(&self->text_SlotTitle, font::kOutlined.sized(26)).named("Title").grow(),
          tag(color::kParchment, text(&self->text_remainButCount, font::kSmall).named("Left")));
  // The goods row starts empty, as showGoods mounts the cells and plus signs into it. It grows to
  // take the width that the fixed-size buttons leave.
  Element offer = row({.gap = 12}, row({.gap = 6}).bind(&self->transform_ItemSlotGroop).grow(),
                      self->buttons().size(168, 92));
  return self.with(
      headedCard(color, std::move(title),
                 column({.gap = 8}, std::move(offer),
                        text(&self->explanation_, font::kCaption.wrapping()).margin({4, 0}))));
}

Element prefab_InAppSlot::buildTile(Color color) {
  Scripted<prefab_InAppSlot> self("Pack");
  // Uses the inline cells, with the amount beside a small picture, because a tile has little room
  // for its goods.
  self->pre_InappItemSlot = prefab_InAppItemSlot::buildInline;
  Element title =
      stack({}, text(&self->text_SlotTitle, font::kOutlined.sized(22).centered().wrapping())
                    .named("Title"))
          .height(72);
  // The inner image has no sprite yet. Binding art_ is what makes showGoods set the pack's picture
  // over the rays.
  Element art = inset(stack({.padding = 4}, image(loadSprite("Sprite/Card/rays")),
                            image().bind(&self->art_).size(130, 108).centered()))
                    .height(132);
  return self.with(headedCard(
      color, std::move(title),
      column({.gap = 6}, std::move(art),
             row({.gap = 4, .justify = Align::Center}).bind(&self->transform_ItemSlotGroop),
             text(&self->text_remainButCount, font::kCaption.sized(18).centered()).named("Left"),
             self->buttons().height(84))));
}

}  // namespace farshore
