/*
 * Lays out the research tab and its rows. The tab has a heading with the banked experience over a
 * scrolling column that starts empty, and set_InitializeSlot mounts the rows into it with the
 * factory stored here.
 */
#include "office/research/research_page.hpp"
#include "office/research/research_row.hpp"
#include "office/screen/office_pieces.hpp"

namespace farshore {

Element prefab_researchSlot::build(int researchID) {
  Scripted<prefab_researchSlot> self("Research" + std::to_string(researchID));
  Element description =
      column({.gap = 2}, text(&self->text_ResearchName, font::kBody.sized(26)).named("Name"),
             text(&self->text_ResearchContent, font::kCaption.wrapping()).named("Effect"));
  // The caption, the cost and the goods picture are all bound, because set_Initialize rewrites the
  // three of them after an upgrade.
  Element upgrade = priceButton({.name = "Upgrade",
                                 .tone = Tone::Go,
                                 .label = &self->text_Btn_UpgradeIndex,
                                 .onClick = self.call(&prefab_researchSlot::btnClick_UpgradeSlot)},
                                &self->text_Btn_UpgradeCost, &self->Image_UpgradeGoods);
  // The button keeps its 172 by 88 and the description takes the width that is left.
  return self.with(card(row({.gap = 14}, slot(&self->Image_ResearchIcon, 92), description.grow(),
                            upgrade.size(172, 88))));
}

Element researchComponent::build() {
  Scripted<researchComponent> self("Research");
  // Must be set before set_InitializeSlot runs, since calling an empty std::function throws.
  self->prefab_ResearchSlot = &prefab_researchSlot::build;
  Element heading =
      officeHeading("research", &self->text_title_Research)
          .with(image(icon("expSmall")).size(36),
                text(&self->text_ExpMaxCount, font::kLight.sized(28)).named("Experience"));
  Element rows = column({.gap = 8, .padding = {0, 0, 0, 16}});
  return self.with(column({.gap = 10}, well(std::move(heading)).height(56),
                          scrollView(rows.bind(&self->transform_ScrollViewContent)).grow()));
}

}  // namespace farshore
