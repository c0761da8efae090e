/*
 * Builds the small visual pieces of the layouts by putting named chrome looks and tints behind
 * containers. Most surfaces go through surface(), which settles wrapping and padding in one place,
 * while headedCard(), ribbon() and progressBar() also set a backing themselves. The pieces with a
 * reference bind it to the inner label or image, not to the container around it, so that callers
 * can change the value later.
 */
#include "core/theme/widgets.hpp"

namespace farshore {
namespace {

Element surface(Element content, std::string_view look, Insets padding, Color tint = {}) {
  // Content that already shows something is wrapped first, so that the new look goes behind it and
  // does not take the place of its own.
  if (content.node().visual()) content = stack({}, std::move(content));
  // Zero padding counts as unset, so a caller cannot ask for none here: it would get the default
  // of the surface.
  if (content.node().layout().padding == Insets{}) content.padding(padding);
  return content.backed(chrome(look), tint);
}

}  // namespace

Element card(Element content) {
  return surface(std::move(content), "card", {16, 14, 16, 18}).solid();
}
Element inset(Element content) { return surface(std::move(content), "inset", {14, 10}); }
Element well(Element content) { return surface(std::move(content), "well", {14, 6}); }
Element framed(Element content) { return surface(std::move(content), "frame", 28).solid(); }

Element tag(Color color, Element content) {
  return surface(std::move(content), "rounded", {12, 2}, color);
}

Element headedCard(Color color, Element title, Element content) {
  if (content.node().layout().padding == Insets{}) content.padding({14, 10, 14, 16});
  // Only the title strip is tinted. The content grows to take the height that is left under it.
  return column({}, surface(std::move(title), "header", {12, 6}, color).minSize(0, 44),
                content.grow())
      .backed(chrome("card"))
      .solid();
}

Element ribbon(Color color, Element title) {
  return stack({.padding = {52, 4, 52, 18}}, std::move(title))
      .backed(chrome("ribbon"), color)
      .height(72)
      .minSize(320, 0);
}

Element speechBubble(Element content) {
  return surface(std::move(content), "outlined", {12, 6})
      .with(image(chrome("tail")).floating(Align::Center, Align::End, {0, 11}));
}

Element rule() { return Element().filled(color::kRule).height(2); }

Element text(Label** reference, const TextStyle& style, std::string text) {
  return label(style, std::move(text)).bind(reference);
}

Element picture(Image** reference, float size, const Sprite& sprite) {
  return image(sprite).size(size).bind(reference);
}

Element slot(Image** reference, float size, const Sprite& sprite) {
  // A size of 96 gives a padding of 8. As this is not zero, inset() keeps it and does not apply
  // its own 14 by 10.
  return inset(stack({.padding = std::round(size / 12)}, image(sprite).bind(reference))).size(size);
}

Element amount(const Sprite& icon, Label** value, const TextStyle& style, Image** iconReference) {
  // The icon follows the text: a style of size 24 gives an icon of 30.
  return row({.gap = 6, .justify = style.align},
             picture(iconReference, std::round(style.size * 1.25F), icon), text(value, style));
}

Element statRow(Element caption, Element value) {
  return row({.gap = 8}, caption.grow(), std::move(value));
}

Element statRow(std::string caption, Label** value) {
  return statRow(label(font::kCaption.sized(22), std::move(caption)),
                 text(value, font::kBody.alignedRight()));
}

Element progressBar(Image** fill, Color color, float height) {
  // The padding leaves a rim of the ink track around the fill, thinner on bars less than 16 high.
  // The bound image is the fill, whose fill amount shows the progress.
  return stack({.padding = height < 16 ? 2.F : 3.F}, image(chrome("bar")).colored(color).bind(fill))
      .backed(chrome("bar"), color::kInk)
      .height(height);
}

Element emptyNotice(std::string message) {
  return column({.gap = 12, .padding = 24, .align = Align::Center, .justify = Align::Center},
                image(screenArt("emptyCrate")),
                label(font::kParagraph.colored(color::kQuiet).centered(), std::move(message)));
}

Element cornerBadge() {
  return image(icon("exclamation")).size(34).floating(Align::End, Align::Start, {8, -10});
}

}  // namespace farshore
