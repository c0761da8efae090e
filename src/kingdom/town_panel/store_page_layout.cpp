#include "kingdom/town_panel/store_page.hpp"

#include "core/theme/widgets.hpp"
#include "kingdom/town_panel/staff_card.hpp"
#include "kingdom/town_panel/town_captions.hpp"
#include "office/relics/relic_cell.hpp"

namespace farshore {

namespace {

constexpr float kStaffHeight = 214;
constexpr float kValueWidth = 112;
constexpr float kArrowSize = 20;

Element section(const char* iconName, Label** heading, Element content) {
  return column({.gap = 6}, row({.gap = 8}, image(icon(iconName)).size(34), text(heading)),
                std::move(content));
}

// A stat that no level changes has no `next`.
Element statLine(const char* name, Element caption, Label** now, Label** next = nullptr) {
  const TextStyle value = font::kBody.sized(22).centered();
  Element line = row({.gap = 4}, image(icon(name)).size(30), caption.grow(),
                     text(now, value).named("Now").width(kValueWidth))
                     .named(name)
                     .minSize(0, 36)
                     .grow();
  if (!next) return line.with(Element().width(kArrowSize), Element().width(kValueWidth));
  return line.with(image(glyph("arrowRight")).colored(color::kQuiet).size(kArrowSize),
                   text(next, value.colored(color::kElf)).named("Next").width(kValueWidth));
}

}  // namespace

// Staff and relics come first, so that they stay in reach above the lists that they open.
Element StoreInfoComponent::build() {
  Scripted<StoreInfoComponent> self("StorePage");
  return self.hidden().with(
      column({.gap = 10}, self->buildStaff(self.call(&StoreInfoComponent::btnClick_addClerk)),
             self->buildRelics(),
             self->buildLevel(self.call(&StoreInfoComponent::btnClick_upgradeStore)).grow()));
}

Element StoreInfoComponent::buildStaff(const Action& onHire) {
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
  Element stats = column(
      {.justify = Align::Center},
      statLine("star", label(font::kCaption, townText(TownText::Level)), &text_presentLV,
               &text_nextLV),
      rule(),
      statLine("buyAmount", text(&text_buyAmount, font::kCaption), &text_presentBuyAmount,
               &text_nexBuyAmount),
      rule(),
      statLine("tradeSpeed", text(&text_buySpeed, font::kCaption), &text_presentBuySpeed,
               &text_nextBuySpeed),
      rule(),
      statLine("coolLuck", text(&text_likeAbility, font::kCaption), &text_presentLikeAbility),
      rule(), statLine("diaTip", text(&text_diaTip, font::kCaption), &text_PresentDiaTip));

  return headedCard(color::kWood, text(&text_titleStoreLv, font::kLight.centered()).named("Name"),
                    row({.gap = 14, .align = Align::Stretch}, picture_.build(1.3F).width(196),
                        column({.gap = 8}, stats.grow(),
                               priceButton({.name = "Upgrade",
                                            .label = &text_btnUpgrade,
                                            .icon = icon("coinSmall"),
                                            .onClick = std::move(onUpgrade)},
                                           &text_UpgradeCost, &image_upgradeGoods)
                                   .height(80))
                            .grow()));
}

}  // namespace farshore
