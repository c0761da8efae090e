/*
 * Builds the trees of the plot tiles and of the small clerk icon, and binds their nodes to the
 * components. The captions, prices and portraits are filled in later by the set methods.
 */
#include "kingdom/town_panel/plot_tiles.hpp"

#include "core/theme/widgets.hpp"

namespace farshore {

Element smallStoreClerkIconSlot::build() {
  Scripted<smallStoreClerkIconSlot> self("Clerk");
  return self.with(self->portrait_.build(48));
}

// The tab number is fixed when the tile is built, whichever store it shows later. Slot 0 goes to
// the start corner and any other to the end corner, so a third clerk would cover the second.
Element smallStoreSlot::build(int tab) {
  Scripted<smallStoreSlot> self("Store");
  const auto clerk = [&](int slot) {
    return smallStoreClerkIconSlot::build()
        .aligned(slot == 0 ? Align::Start : Align::End, Align::End)
        .margin(4)
        .bind(&self->array_ClerkIcon.at(slot));
  };
  return self.onTap(self.call(&smallStoreSlot::btnClick_switch_storePanel, tab))
      .with(headedCard(
          color::kWood,
          row({}, text(&self->text_storeNum, font::kLight.sized(22)).grow(),
              text(&self->text_Lv, font::kLight.sized(22).colored(color::kGold)).named("Level")),
          stack({.padding = {8, 6, 8, 12}}, self->picture_.build(0.8F),
                each(kStaffPerStore, clerk))));
}

// The price starts with the small coin as its icon; set_buyBtn may replace it through
// image_GoodsImage.
Element storeBuyBtnSlot::build() {
  Scripted<storeBuyBtnSlot> self("ForSale");
  return self.with(button(
      "BuyStore", Tone::Act, self.call(&storeBuyBtnSlot::btnClick_buyStore),
      column(
          {.gap = 6, .align = Align::Center, .justify = Align::Center}, image(icon("tabSales")),
          text(&self->text_buyInfo, buttonText(Tone::Act)).named("Caption"),
          well(amount(icon("coinSmall"), &self->text_Cost, font::kLight, &self->image_GoodsImage))
              .named("Cost"))));
}

}  // namespace farshore
