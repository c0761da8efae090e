/*
 * Builds the overlays that open over the main screens, and finds the one that the back key should
 * close. The three builders share overlayPage(), which puts the root on its layer, hides it and
 * marks it with a BackTarget; popup() and panelPage() also put their content in a window(). The
 * close action in the spec feeds the corner button and that mark, so both do the same.
 */
#include "core/theme/popup.hpp"

#include "platform/scene/stage.hpp"
#include "platform/ui/canvas.hpp"

namespace farshore {
namespace {

// How far the ribbon rises above the frame, and the room it needs inside it.
constexpr float kRibbonRise = 26;
constexpr float kRibbonRoom = 58;

// Moves the title out of `spec` but leaves the rest, as popup() still reads the width afterwards.
Element window(PopupSpec& spec, Element content, float padding) {
  const bool titled = spec.titleLabel || !spec.title.empty();
  // The ribbon and the close button both reach into the frame from above, so either one calls for
  // the larger room at the top.
  const float top = titled || spec.onClose ? kRibbonRoom : padding;
  Element frame = framed(stack({.padding = {padding, top, padding, padding}}, std::move(content)));
  if (titled) {
    // With a width of 640 the ribbon gets at most 510, which leaves 65 on each side and keeps it
    // off the close button.
    frame.with(ribbon(spec.color, text(spec.titleLabel, font::kOutlined.sized(30).centered(),
                                       std::move(spec.title))
                                      .named("Title"))
                   .maxWidth(spec.width - 130)
                   .floating(Align::Center, Align::Start, {0, -kRibbonRise}));
  }
  if (spec.onClose) {
    frame.with(glyphButton("Close", Tone::Stop, "close", spec.onClose, 60)
                   .floating(Align::End, Align::Start, {4, -16}));
  }
  return frame.bind(spec.window);
}

Element overlayPage(Element&& root, Layer layer, Action onBack) {
  return root.overlay(layerNumber(layer)).hidden().carrying<BackTarget>(std::move(onBack));
}

Element designColumn(Element content, Insets padding = {}) {
  return stack({.padding = padding}, std::move(content))
      .width(metrics::kDesignSize.x)
      .aligned(Align::Center);
}

}  // namespace

BackTarget* topmostPopup() {
  BackTarget* topmost = nullptr;
  for (const Canvas* canvas : shownCanvases(stage().root())) {
    for (const Node* overlay : canvas->overlays()) {
      // Goes on after a match, so the last marked overlay wins; this relies on the walk running
      // from back to front.
      if (auto* target = overlay->find<BackTarget>()) topmost = target;
    }
  }
  return topmost;
}

bool closeTopmostPopup() {
  const BackTarget* topmost = topmostPopup();
  // Runs a copy, because closing may destroy the overlay that holds the action.
  if (topmost && topmost->onClose) Action(topmost->onClose)();
  return topmost != nullptr;
}

Element popup(Element&& root, PopupSpec spec, Element content) {
  Element backdrop = Element("Backdrop").filled(color::kBackdrop).solid();
  // Without a close action the backdrop gets no button, but it is still solid.
  if (spec.onClose) backdrop.node().add<Button>(spec.onClose).showsPress = false;
  return overlayPage(std::move(root), spec.layer, spec.onClose)
      .with(std::move(backdrop), window(spec, std::move(content), 32)
                                     .width(spec.width)
                                     .margin({0, kRibbonRise + 12, 0, 12})
                                     .centered());
}

Element panelPage(Element&& root, PopupSpec spec, Element content) {
  spec.width = metrics::kDesignSize.x;
  // It hides the screen below, but for a strip through which the selected tab rises.
  Element page = stack({.padding = {0, 0, 0, 8}}, stack({.padding = {8, kRibbonRise + 8, 8, 6}},
                                                        window(spec, std::move(content), 24))
                                                      .filled(color::kInk))
                     .filled(color::kBackdrop)
                     .solid();
  // On a screen of the design's height, 1280 less the bars of 148 and 112 leaves 1020 for the
  // page.
  return overlayPage(std::move(root), Layer::Panel, spec.onClose)
      .with(designColumn(std::move(page), {0, metrics::kTopBars, 0, metrics::kBottomBar}));
}

Element fullPage(Element&& root, Layer layer, Action onBack, Element content, Color backdrop) {
  return overlayPage(std::move(root), layer, std::move(onBack))
      .with(Element("Backdrop").filled(backdrop).solid(), designColumn(std::move(content)));
}

}  // namespace farshore
