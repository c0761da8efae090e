/*
 * Builds a page with a banner and two draw buttons, and a separate counter of clerks against
 * places. The count of a button ties the parts together: it is bound to the click, it is the key
 * of the price label, and it looks up the cost. The click passes the count on to the clerk data,
 * which makes the draw.
 */
#include "clerks/draw/draw_page.hpp"

#include "clerks/clerk_texts.hpp"
#include "clerks/data/clerk_data.hpp"
#include "core/hub/data_manager.hpp"
#include "core/text/string_ex.hpp"
#include "core/theme/widgets.hpp"

namespace farshore {

Element UiElement_ClerkGachaComponent::build(const Action& showOdds) {
  Scripted<UiElement_ClerkGachaComponent> self("Draw");
  // Adds a null entry to prices under the count and hands out its address, so that the button can
  // put its price label there for onCreated to fill.
  const auto drawButton = [&self](std::string name, int count, Tone tone, Label** caption) {
    return priceButton(
               {.name = std::move(name),
                .tone = tone,
                .label = caption,
                .icon = icon("diaSmall"),
                .onClick = self.call(&UiElement_ClerkGachaComponent::btnClick_Do_GaCha, count),
                .textSize = 26},
               &self->prices.add(count, nullptr))
        .grow();
  };
  return self.with(
      column({.gap = 8},
             image(screenArt("drawBanner"), Fit::Stretch)
                 .height(318)
                 .with(glyphButton("Odds", Tone::Plain, "info", showOdds)
                           .floating(Align::End, Align::Start, {-12, 12})),
             row({.gap = 12, .align = Align::Stretch},
                 drawButton("DrawOne", kDrawOfOne, Tone::Act, &self->Text_1gachaBtn),
                 drawButton("DrawTen", kDrawOfTen, Tone::Farshore, &self->Text_10gachaBtn))
                 .grow()));
}

// The labels stay members of this component although the counter stands elsewhere. onCreated
// writes to text_Domitory, so the counter must be built before that runs.
Element UiElement_ClerkGachaComponent::buildCounter() {
  return row({.gap = 6}, image(loadSprite("Sprite/Office/re8")).size(48),
             column({}, text(&text_Domitory, font::kCaption.sized(18)),
                    text(&text_ClerkCount).named("ClerkCount")));
}

void UiElement_ClerkGachaComponent::onCreated() {
  Text_1gachaBtn->setText(clerkText(ClerkText::DrawButton));
  Text_10gachaBtn->setText(clerkText(ClerkText::DrawButton) + "x10");
  text_Domitory->setText(clerkText(ClerkText::Dormitory));
  for (const auto& [count, price] : prices) {
    price->setText(StringEx::Format("{0:#,0}", hub().clerkData->dic_GachaCost.at(count)));
  }
}

// No result is checked, so the sound follows the click whatever came of the draw.
void UiElement_ClerkGachaComponent::btnClick_Do_GaCha(int gachaCount) {
  hub().clerkData->Add_and_Make_GachaData(gachaCount);
  playEffect(tSoundEffect::btnUiSelect);
}

void UiElement_ClerkGachaComponent::update_clerkMaxCount() {
  const ClerkDataComponent& clerks = *hub().clerkData;
  text_ClerkCount->setText(
      StringEx::Format("{0} / {1}", clerks.dic_MyClerk.size(), clerks.capacity()));
}

}  // namespace farshore
