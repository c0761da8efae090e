/*
 * Frames the given content under a title, a hint and a close button, on the panel layer. The close
 * button and the back target share one action, so both ways out behave alike.
 */
#include "kingdom/town_panel/picker_sheet.hpp"

#include "core/theme/popup.hpp"

namespace farshore {

namespace {

// Top margin of the sheet; the stretch alignment gives it the height that remains below.
constexpr float kBelowRelics = metrics::kTopBars + 590;

}  // namespace

Element pickerSheet(Element&& root, TownText title, TownText hint, const Action& onClose,
                    Element content) {
  Element sheet = framed(
      column({.gap = 8, .padding = {28, 22, 28, 24}},
             row({}, column({}, label(font::kHeading, townText(title)), townHint(hint)).grow(),
                 glyphButton("Close", Tone::Stop, "close", onClose)),
             rule(), content.grow()));
  return root.overlay(layerNumber(Layer::Panel))
      .hidden()
      .carrying<BackTarget>(onClose)
      .with(sheet.width(metrics::kDesignSize.x)
                .margin({0, kBelowRelics, 0, 0})
                .aligned(Align::Center, Align::Stretch));
}

}  // namespace farshore
