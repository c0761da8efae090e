/*
 * Lays out an opened letter: a sheet with recipient, message and sender, below it the enclosed
 * goods, and at the bottom the receive button. The texts are bound to fields that mailComponent
 * fills in.
 */
#include "core/theme/widgets.hpp"
#include "office/post_box/letter.hpp"

namespace farshore {

Element mailComponent::build() {
  Scripted<mailComponent> self("Letter");
  Element address = row({.gap = 12}, text(&self->Text_To, font::kHeading).named("To").grow(),
                        image(icon("mailOpen")).size(56));
  // The message scrolls within the height left over, so a long one doesn't push the sender off the
  // sheet.
  Element paper = inset(column(
      {.gap = 14, .padding = {26, 18, 26, 22}}, std::move(address), rule(),
      scrollView(
          text(&self->Text_Message, font::kParagraph.sized(28).alignedTop()).named("Message"))
          .grow(),
      row({.gap = 12, .align = Align::End},
          text(&self->Text_From, font::kCaption.sized(24).alignedRight().wrapping())
              .named("From")
              .grow(),
          image(screenArt("guide")).size(140, 168))));
  // Heading and goods row form one element, so write() can show or hide them together. The lambda
  // fixes the cell size at 88, as the builder handed to attach takes no arguments.
  Element enclosure =
      column({.gap = 8},
             row({.gap = 14}, rule().grow(), text(&self->Text_ItemList, font::kCaption.sized(22)),
                 rule().grow()),
             self->list_ItemSlot.attach(row({.gap = 12, .justify = Align::Center}),
                                        [] { return prefab_InAppItemSlot::build(88); }));
  Element receive =
      textButton({.name = "Receive",
                  .tone = Tone::Go,
                  .label = &self->Text_btnRecieve,
                  .onClick = self.call(&mailComponent::btnClick_ReceiveItem_RemoveMail),
                  .textSize = 30});
  return self.hidden().with(column({.gap = 16, .padding = 8}, paper.grow(),
                                   enclosure.bind(&self->enclosure_),
                                   receive.size(340, 80).aligned(Align::Center)));
}

}  // namespace farshore
