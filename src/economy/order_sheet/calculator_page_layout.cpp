/*
 * Lays out the calculator page and ties its controls to CalculatorComponent and the order sheet.
 * The bound labels and slider land in the component's fields, through which it writes texts and
 * numbers later. The slider reports to the page itself, while Back and Buy call the sheet, which
 * must therefore outlive these buttons.
 */
#include "economy/order_sheet/calculator_page.hpp"
#include "economy/order_sheet/order_sheet.hpp"
#include "economy/order_sheet/page_frame.hpp"
#include "platform/ui/slider.hpp"

namespace farshore {

Element CalculatorComponent::build(ItemOrderSheetManager& sheet) {
  Scripted<CalculatorComponent> self("Calculator");
  const TextStyle caption = font::kCaption.sized(24);

  Element bill = inset(column(
      {.gap = 8, .padding = {22, 16}},
      statRow(text(&self->text_MarketCost, caption),
              amount(icon("coinSmall"), &self->text_MarketCostValue, font::kHeading)
                  .named("UnitPrice")),
      statRow(
          text(&self->text_Amount, caption),
          amount(icon("storageSmall"), &self->text_AmountValue, font::kHeading).named("Amount")),
      rule().margin({0, 4}),
      statRow(text(&self->text_CalculatorResult, font::kHeading),
              amount(icon("coinSmall"), &self->text_CalculatorResultValue, font::kTitle)
                  .named("Total"))));
  // The number handed to the callback is ignored, because ValueChangeCheck reads slider_Amount, so
  // that field must be bound. The left end is a fixed 0, and Initialize_Calculator writes the
  // right end.
  Element picker = column({},
                          slider("Slider", [&page = *self](float) { page.ValueChangeCheck(); })
                              .bind(&self->slider_Amount),
                          row({.padding = {16, 0}}, label(font::kCaption, "0").grow(),
                              text(&self->sliderEnd, font::kCaption).named("Most")));
  Element buy = textButton({.name = "Buy",
                            .tone = Tone::Go,
                            .label = &self->text_btnRight,
                            .onClick = [&sheet] { sheet.BtnClick_Calculator_OrderConfirm(); },
                            .textSize = 28});

  // Back calls the same sheet method as the market page's Next button, so a change to it touches
  // both pages.
  return self.hidden().with(orderStep(
      &self->text_categoryName,
      column({.gap = 12}, std::move(bill), std::move(picker),
             text(&self->text_CalculMessage, font::kParagraph.centered()).named("Message").grow()),
      backButton(&self->text_btnLef,
                 [&sheet] { sheet.BtnClick_Switch_ChoseKingdomToCalculator(); }),
      std::move(buy)));
}

}  // namespace farshore
