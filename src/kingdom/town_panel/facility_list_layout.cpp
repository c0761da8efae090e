/*
 * Builds the district tab, with the given element above rows of two facility cards, and the inside
 * of one card. Each card is bound into cards_ as it is built, at the place that later decides
 * which facility it shows.
 */
#include "kingdom/town_panel/facility_list.hpp"

#include "core/theme/widgets.hpp"

namespace farshore {

Element KindomInfoComponent::build(Element overview) {
  Scripted<KindomInfoComponent> self("District");
  const auto pair = [&](int line) {
    const auto facility = [&](int side) {
      return prefab_FacilitesLvSlot::build().bind(&self->cards_.at(line * 2 + side)).grow();
    };
    return row({.gap = 8, .align = Align::Stretch}, each(2, facility)).grow();
  };
  return self.with(column({.gap = 8}, overview.grow(2), each(kFacilityCount / 2, pair)));
}

// The button itself is bound to image_btn, so swapping that image's sprite changes the face of the
// whole button.
Element prefab_FacilitesLvSlot::build() {
  Scripted<prefab_FacilitesLvSlot> self("Facility");
  const TextStyle onButton = buttonText(Tone::Stop, 20);
  return self.with(card(column(
      {.gap = 6, .padding = {10, 10, 10, 14}},
      row({.gap = 10}, slot(&self->image_PropIcon, 76),
          column({}, text(&self->text_slotTitle, font::kBody.sized(22)).named("Level"),
                 text(&self->text_likeAbilitiesBuff, font::kCaption.withColorTags()).named("Charm"),
                 progressBar(&self->progress_, color::kGold, 12).margin({0, 2, 0, 0}))
              .grow())
          .grow(3),
      button("Raise", Tone::Stop, self.call(&prefab_FacilitesLvSlot::btnClick_UpgradeOrOpen),
             row({.gap = 6}, text(&self->text_btnState, onButton).named("State"),
                 text(&self->text_upgradePercent, onButton.sized(18)).named("Gain"), spacer(),
                 amount(icon("coinSmall"), &self->text_Cost, onButton, &self->coin_).named("Cost")))
          .minSize(0, 54)
          .grow(2)
          .bind(&self->image_btn))));
}

}  // namespace farshore
