/*
 * Lays out the visa pop-up: a picture, a description and a buy button that carries the price. The
 * window is bound to body_, which onShown animates, and the title, picture, description and price
 * are bound for set_visaBuy to fill in.
 */
#include "office/licences/visa_panel.hpp"

#include "core/shortcuts.hpp"
#include "core/theme/popup.hpp"
#include "office/showcase.hpp"

namespace farshore {

Element visaBuyPannel::build() {
  constexpr int kBuyText = 18;  // In ui_ItemOrderSheet.
  Scripted<visaBuyPannel> self("VisaPanel");
  // The button's caption is fixed here, while its price has a label of its own that changes with
  // the district.
  return popup(std::move(self),
               {.titleLabel = &self->text_Head,
                .onClose = self.call(&visaBuyPannel::btnClick_Exit),
                .window = &self->body_},
               column({.gap = 18}, showcase(&self->image_visa),
                      inset(text(&self->text_visaInfo, font::kParagraph.centered()).named("Story"))
                          .minSize(0, 110),
                      priceButton({.name = "Buy",
                                   .text = uiText(tUiCategory::ui_ItemOrderSheet, kBuyText),
                                   .icon = icon("coinSmall"),
                                   .onClick = self.call(&visaBuyPannel::btnClick_BuyVisa),
                                   .textSize = 26},
                                  &self->text_Cost)
                          .height(92)));
}

}  // namespace farshore
