/*
 * Builds the popup for an expired entry: the item's picture and text, a bill that leads from cost
 * to refund, a line of advice and two buttons. The value labels are bound to members and stay
 * unfilled until set_Disposal runs, while the buttons call the component's click methods.
 */
#include "core/data/tuning.hpp"
#include "core/shortcuts.hpp"
#include "core/text/string_ex.hpp"
#include "core/theme/popup.hpp"
#include "economy/goods_widgets.hpp"
#include "economy/storage/disposal_popup.hpp"

namespace farshore {
namespace {

// The minimum height keeps the lines even, whether the value is plain text or has a coin beside
// it.
Element billLine(Label** caption, Element value) {
  return statRow(text(caption, font::kCaption.sized(22)), std::move(value)).minSize(0, 40);
}

}  // namespace

Element disposalComponent::build() {
  Scripted<disposalComponent> self("Disposal");
  const Sprite coin = icon("coinSmall");
  // The number of days comes from the tuning constant and is put into the text once, at build
  // time.
  const std::string advice = StringEx::Format(uiText(tUiCategory::ui3_Storage, kTextExpired),
                                              Singletone::ExpirationExtendedDate);

  // The third line repeats the cost before the arrow to show where the refund comes from: a cost
  // of 80 reads as 80, then 40.
  Element bill = inset(column(
      {.gap = 4, .padding = {20, 14}},
      billLine(&self->Text_BuyCost, amount(coin, &self->text_BuyCostValue)),
      billLine(&self->Text_Amount, text(&self->text_AmountValue).named("Amount")),
      billLine(&self->Text_eachDisposalCost,
               row({.gap = 8}, text(&self->text_BuyCostValue2, font::kCaption),
                   image(glyph("arrowRight")).colored(color::kQuiet).size(22),
                   amount(coin, &self->Text_eachDisposalCostValue).named("RefundEach"))),
      rule().margin({0, 6}),
      statRow(text(&self->Text_diposalCost, font::kHeading),
              amount(coin, &self->text_CalculateResultValue, font::kTitle).named("Refund"))));
  // Extend is bound to a member because set_Disposal switches it on or off for each entry. Confirm
  // needs no such pointer.
  Element buttons =
      row({.gap = 12},
          textButton({.name = "Extend",
                      .tone = Tone::Go,
                      .label = &self->text_BtnExtended,
                      .icon = icon("ad"),
                      .onClick = self.call(&disposalComponent::btnClick_ExtentedDisposal)})
              .bind(&self->btn_Extented)
              .height(76)
              .grow(),
          textButton({.name = "Confirm",
                      .tone = Tone::Stop,
                      .label = &self->text_btn_Disposal,
                      .icon = icon("trash"),
                      .onClick = self.call(&disposalComponent::btnClick_doDisposal)})
              .height(76)
              .grow());

  Element content = column({.gap = 16}, itemIntro(&self->image_ItemImage, &self->text_Explanation),
                           std::move(bill), label(font::kCaption.wrapping().centered(), advice),
                           std::move(buttons));
  // Made before self is moved into popup(), since it still takes the title label and the close
  // handler from it.
  const PopupSpec spec{.titleLabel = &self->text_ItemName,
                       .color = color::kStop,
                       .onClose = self.call(&disposalComponent::btnClick_offDisposalPannel)};
  return popup(std::move(self), spec, std::move(content));
}

}  // namespace farshore
