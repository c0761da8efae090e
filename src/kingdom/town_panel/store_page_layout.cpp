/*
 * Lays out the page of a single store as a tree of elements: grids for staff and relics above a
 * card with the store's picture, its stats and the upgrade button. build() makes the scripted
 * element and hands a click action to the part builders that need one. Those parts bind the
 * labels, slots and buttons they make to the component's own fields, through which the page can be
 * filled later. No store data is read here, so the layout does not depend on the store.
 */
#include "kingdom/town_panel/store_page.hpp"

#include "core/theme/widgets.hpp"
#include "kingdom/town_panel/staff_card.hpp"
#include "kingdom/town_panel/town_captions.hpp"
#include "office/relics/relic_cell.hpp"

namespace farshore {

namespace {

constexpr float kStaffHeight = 214;
constexpr float kArrowSize = 20;
// The store's picture keeps this shape on a tall screen, where the stats spread out beside it.
constexpr Vec2 kPictureSize = {196, 300};

Element section(const char* iconName, Label** heading, Element content) {
  return column({.gap = 6}, row({.gap = 8}, image(icon(iconName)).size(34), text(heading)),
                std::move(content));
}

Element arrow(Color color) { return image(glyph("arrowRight")).colored(color).size(kArrowSize); }

// A stat that no level changes has no `next`.
Element statLine(const char* name, Label** caption, TownText hint, Label** now,
                 Label** next = nullptr) {
  const TextStyle style = font::kBody.sized(22);
  Element values = row({.gap = 8}, text(caption, style).grow(), text(now, style).named("Now"));
  if (next) values.with(arrow(color::kQuiet), text(next, style.colored(color::kElf)).named("Next"));
  return row({.gap = 10}, image(icon(name)).size(38),
             column({}, std::move(values), townHint(hint)).grow())
      .named(name)
      .grow();
}

}  // namespace

// Staff and relics come first, so that they stay in reach above the lists that they open.
Element StoreInfoComponent::build() {
  // The page starts hidden; the panel shows it when a store's tab is selected.
  Scripted<StoreInfoComponent> self("StorePage");
  return self.hidden().with(
      column({.gap = 10}, self->buildStaff(self.call(&StoreInfoComponent::btnClick_addClerk)),
             self->buildRelics(),
             self->buildLevel(self.call(&StoreInfoComponent::btnClick_upgradeStore)).grow()));
}

// `onHire` serves both the button and the whole area around it, in each slot, so it is taken by
// const reference and not moved from.
Element StoreInfoComponent::buildStaff(const Action& onHire) {
  // Each slot stacks the clerk's card over the hire button and binds both under the same slot
  // number, so either can be shown or hidden without moving the other cells of the grid.
  const auto place = [&](int slot) {
    return stack({},
                 inset(column({.gap = 10, .align = Align::Center, .justify = Align::Center},
                              glyphButton("Add", Tone::Go, "plus", onHire, 72),
                              label(font::kBody.colored(color::kQuiet), townText(TownText::Hire))))
                     .named("Hire")
                     .onTap(onHire)
                     .bind(&array_hireClerkBtn.at(slot)),
                 StoreinfoClerkIcon::build().bind(&array_ClerkSlot.at(slot)))
        .named("Staff" + std::to_string(slot))
        .height(kStaffHeight);
  };
  return section("tabClerks", &text_HiredClerk,
                 grid(kStaffPerStore, {.gap = 8}, each(kStaffPerStore, place)));
}

Element StoreInfoComponent::buildRelics() {
  const auto cell = [&](int number) {
    return prefab_FSrelicSlot::build()
        .named("Relic" + std::to_string(number))
        .bind(&array_FSrelicSlot.at(number));
  };
  return section("flowerSmall", &text_FSrelic,
                 grid(kRelicsPerStore, {.gap = 12}, each(kRelicsPerStore, cell)));
}

Element StoreInfoComponent::buildLevel(Action onUpgrade) {
  Element heading =
      row({}, text(&text_titleStoreLv, font::kLight).named("Name").grow(),
          row({.gap = 8}, text(&text_presentLV, font::kLight).named("Now"), arrow(color::kRule),
              text(&text_nextLV, font::kLight.colored(color::kGold)).named("Next"))
              .named("Level"));
  Element stats = column(
      {},
      statLine("buyAmount", &text_buyAmount, TownText::BuyAmountHint, &text_presentBuyAmount,
               &text_nexBuyAmount),
      rule(),
      statLine("tradeSpeed", &text_buySpeed, TownText::SaleTimeHint, &text_presentBuySpeed,
               &text_nextBuySpeed),
      rule(),
      statLine("coolLuck", &text_likeAbility, TownText::LikeAbilityHint, &text_presentLikeAbility),
      rule(), statLine("diaTip", &text_diaTip, TownText::TipHint, &text_PresentDiaTip));
  // Only the coin icon is fixed here. The caption, the cost and the picture of the goods are bound
  // to fields, so that they can be set later.
  Element upgrade = priceButton({.name = "Upgrade",
                                 .label = &text_btnUpgrade,
                                 .icon = icon("coinSmall"),
                                 .onClick = std::move(onUpgrade)},
                                &text_UpgradeCost, &image_upgradeGoods);

  // The picture keeps its 196 by 300 while the column beside it takes the rest of the width. In
  // that column the stats grow and the button stays 76 high, so spare height goes to the stats.
  return headedCard(
      color::kWood, std::move(heading),
      row({.gap = 14, .align = Align::Stretch},
          picture_.build(1.3F)
              .size(kPictureSize.x, kPictureSize.y)
              .aligned(Align::Stretch, Align::Center),
          column({.gap = 4}, stats.grow(), upgrade.height(76).bind(&upgradeButton_)).grow()));
}

}  // namespace farshore
