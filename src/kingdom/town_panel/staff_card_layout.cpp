/*
 * Builds the staff card: portrait, name and dismiss button on top, and below them four ability
 * values in two columns. The value labels are bound to the component, which writes them whenever
 * the card gets a clerk.
 */
#include "kingdom/town_panel/staff_card.hpp"

#include "core/theme/widgets.hpp"
#include "kingdom/town_panel/town_captions.hpp"

namespace farshore {

Element StoreinfoClerkIcon::build() {
  Scripted<StoreinfoClerkIcon> self("Clerk");
  // The name is used twice, to pick the icon and to name the node, so changing it changes both.
  // The label's address is passed on so that the component's pointer can be bound.
  const auto ability = [](const char* name, Label** value) {
    return amount(icon(name), value, font::kBody.sized(22)).named(name);
  };
  return self.with(card(column(
      {.gap = 8, .padding = {12, 12, 12, 16}},
      row({.gap = 10, .align = Align::Stretch}, self->portrait_.build(104),
          column({.gap = 4},
                 text(&self->text_clerkName, font::kBody.centered()).named("Name").grow(),
                 textButton({.name = "Fire",
                             .tone = Tone::Stop,
                             .text = townText(TownText::Dismiss),
                             .onClick = self.call(&StoreinfoClerkIcon::btnClick_fireClerk),
                             .textSize = 22})
                     .minSize(0, 54))
              .grow()),
      inset(grid(2, {.gap = 2, .padding = {12, 6}}, ability("buyAmount", &self->text_amountIndex),
                 ability("tradeSpeed", &self->text_speedIndex),
                 ability("coolLuck", &self->text_likeAbilityIndex),
                 ability("diaTip", &self->text_diaTipIndex))))));
}

}  // namespace farshore
