/*
 * Supplies the title, back button and fixed-height frame shared by the order sheet's steps.
 */
#include "economy/order_sheet/page_frame.hpp"

namespace farshore {
namespace {

constexpr float kStepHeight = 500;
constexpr float kStepButtonHeight = 76;

}  // namespace

Element pageTitle(Label** title) {
  return row({.gap = 14}, rule().grow(),
             text(title, font::kHeading.sized(26).colored(color::kWood)), rule().grow());
}

Element backButton(Label** caption, Action onClick) {
  return textButton(
      {.name = "Back", .tone = Tone::Plain, .label = caption, .onClick = std::move(onClick)});
}

// The content takes the height left between title and buttons. The button row is split 2 to 3, so
// the way onward is the wider target.
Element orderStep(Label** title, Element content, Element back, Element onward) {
  return column({.gap = 14}, pageTitle(title), content.grow(),
                row({.gap = 12, .align = Align::Stretch}, back.grow(2), onward.grow(3))
                    .height(kStepButtonHeight))
      .height(kStepHeight);
}

}  // namespace farshore
