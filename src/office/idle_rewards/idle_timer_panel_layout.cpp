/*
 * Lays out the idle timer card: the running clock beside its cap, a gauge below them, a button
 * that leads to the rewards, and a grid of yields. The labels and the gauge are bound to the
 * component's fields here, and the update methods write through those fields afterwards.
 */
#include "core/shortcuts.hpp"
#include "office/idle_rewards/idle_timer_panel.hpp"
#include "office/screen/office_pieces.hpp"

namespace farshore {

Element autoRewardComponent::build() {
  Scripted<autoRewardComponent> self("IdleTimer");

  Element clock =
      column({.gap = 4},
             row({}, text(&self->text_AutoRewardTimer_AccumulateIndex, font::kTitle).named("Clock"),
                 text(&self->text_AutoRewardTimer_MaxIndex, font::kCaption.sized(24)).named("Cap")),
             progressBar(&self->gauge_, color::kGold, 22));
  Element open = textButton({.name = "Open",
                             .text = uiText(tUiCategory::ui4_OfficeReport, 101),
                             .icon = icon("gift"),
                             .onClick = btnClick_OpenRewardSlot});
  const auto yields = self->yields();
  // The goods' key gives both the icon, with "Small" added, and the name of the label's node.
  const auto yield = [&](int i) {
    const std::string goods = keyText(yields.at(i).first);
    return column({.align = Align::Center}, image(icon(goods + "Small")).size(40),
                  text(yields.at(i).second, font::kSmall.centered()).named(goods));
  };

  // The grid takes its counts from yields(), so the cells here and the labels that
  // update_MiningInfo fills stay in step.
  return self.with(
      headedCard(color::kFarshore, officeHeading("clock", &self->Text_Title_autoReward),
                 column({.gap = 10}, row({.gap = 20}, clock.grow(), open.size(200, 76)),
                        inset(grid(yields.size(), {.padding = 6}, each(yields.size(), yield))))));
}

}  // namespace farshore
