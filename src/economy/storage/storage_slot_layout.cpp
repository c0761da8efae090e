/*
 * Lays out one storage entry as a card, with picture, name, three figures and an action button
 * above a strip of market margins. The parts are built one by one, binding the component's
 * pointers on the way, and are then put together at the end. Most labels get no words here:
 * set_Localize fills in the captions, and the slot's drawing methods fill in the values.
 */
#include "core/theme/widgets.hpp"
#include "economy/goods_widgets.hpp"
#include "economy/order_sheet/order_texts.hpp"
#include "economy/storage/storage_slot.hpp"

namespace farshore {
namespace {

// Puts a caption above its value and lets the pair grow, so that the figures share the spare width
// of their row.
Element figure(Element caption, Element value) {
  return column({}, std::move(caption), std::move(value)).grow();
}

// Both pointers are outputs that receive the bound label and grey switch. The switch may be left
// null, as it is for the human market, whose badge is not greyed.
Element margin(tKingdomTribe market, Label** value, Control_GrayScale** greySwitch = nullptr) {
  return row({.gap = 6}, greyable(marketBadge(market, 34), greySwitch),
             text(value).named(enumName(market)))
      .width(128);
}

}  // namespace

Element StorageItemSlot::build() {
  Scripted<StorageItemSlot> self("Entry");
  const TextStyle caption = font::kCaption.sized(18);

  // The grey switch here covers the picture; showAs greys the card's background separately. A tap
  // opens the order sheet of the item.
  Element portrait =
      greyable(slot(&self->Image_Item, 108), &self->com_GrayScale)
          .named("Info")
          .with(image(icon("chart")).size(36).floating(Align::End, Align::End, {6, 4}))
          .onTap(self.call(&StorageItemSlot::BtnClick_Panel_Button_ItemInfo))
          .bind(&self->Panel_Button_itemInfo);
  // The tag and its three badges all start hidden. Showing a badge is not enough by itself, so
  // set_SalesKingdom_PannelActive shows the tag as well.
  Element onSale =
      tag(color::kGo,
          row({.gap = 3},
              text(&self->text_SalesKingdom, buttonText(Tone::Go, 20)).margin({0, 0, 4, 0}),
              marketBadge(tKingdomTribe::human, 28).named("human").hidden().bind(&self->humanIcon),
              marketBadge(tKingdomTribe::elf, 28).named("elf").hidden().bind(&self->elfIcon),
              marketBadge(tKingdomTribe::orc, 28).named("orc").hidden().bind(&self->orcIcon)))
          .named("OnSale")
          .hidden()
          .bind(&self->go_SalesKingdom);
  // The cost caption takes its words from the order sheet's texts at build time, so it has no
  // field and set_Localize does not touch it. The other two captions are bound and filled in
  // later.
  Element figures = row(
      {.gap = 4},
      figure(
          label(caption, orderText(OrderText::BaseCost)),
          amount(icon("coinSmall"), &self->Text_ItemBuyCost, font::kBody.sized(22)).named("Cost")),
      figure(text(&self->Text_ItemAmountText, caption),
             text(&self->Text_ItemAmount, font::kBody.sized(22)).named("Amount")),
      figure(text(&self->text_ExpirationDate, caption),
             text(&self->Text_ExpirationDateValue, font::kBody.sized(22)).named("DaysLeft")));
  // Both buttons lie in the same place, and showAs picks the one to show. Dispose starts hidden,
  // to match the slot's starting look.
  Element actions =
      stack({},
            textButton({.name = "Display",
                        .label = &self->Text_btnLetsDisplay,
                        .onClick = self.call(&StorageItemSlot::BtnClick_LetsDisplaying)})
                .bind(&self->Button_LetsDisplay),
            textButton({.name = "Dispose",
                        .tone = Tone::Stop,
                        .label = &self->text_btnDisposal,
                        .onClick = self.call(&StorageItemSlot::btnClick_Disposal)})
                .hidden()
                .bind(&self->btn_Disposal))
          .width(132);
  // The three margins take 3 × 128 = 384 units of width, and the caption grows into what is left.
  Element margins =
      inset(row({.gap = 4, .padding = {14, 6, 4, 6}},
                text(&self->Text_CostByEachKingdoms, font::kCaption).grow(),
                margin(tKingdomTribe::human, &self->Text_HumanCost),
                margin(tKingdomTribe::elf, &self->Text_ElfCost, &self->image_elfTribe),
                margin(tKingdomTribe::orc, &self->Text_OrcCost, &self->image_orcTribe))
                .named("Margins"));

  // The card's own background is bound, because showAs changes its sprite and greys it.
  return self.backed(chrome("card"))
      .bind(&self->Component_Image_PanelBase)
      .padding({16, 14, 16, 20})
      .with(column({.gap = 10},
                   row({.gap = 16}, std::move(portrait),
                       column({.gap = 4},
                              row({.gap = 8},
                                  text(&self->text_itemName, font::kHeading).named("Name").grow(),
                                  std::move(onSale)),
                              row({.gap = 4}, figures.grow(), std::move(actions)))
                           .grow()),
                   std::move(margins)));
}

}  // namespace farshore
