#include "kingdom/town_panel/picker_sheet.hpp"

#include "core/theme/popup.hpp"

namespace farshore {

namespace {

constexpr float kSheetHeight = 540;

}  // namespace

Element pickerSheet(Element&& root, std::string title, const Action& onClose, Element content) {
  Element sheet = framed(column({.gap = 8, .padding = {28, 22, 28, 24}},
                                row({}, label(font::kHeading, std::move(title)).grow(),
                                    glyphButton("Close", Tone::Stop, "close", onClose)),
                                rule(), content.grow()));
  return root.overlay(layerNumber(Layer::Panel))
      .hidden()
      .carrying<BackTarget>(onClose)
      .with(sheet.size(metrics::kDesignSize.x, kSheetHeight).aligned(Align::Center, Align::End));
}

}  // namespace farshore
