/*
 * Builds the controls of the screens: buttons, tabs, check boxes, sliders, dropdowns and text
 * fields. The various buttons and the tabs all end in button, which gives them their picture,
 * padding and least size, and setTone can recolour them afterwards. Controls with a state of their
 * own carry a script on their node; parts of the picture are bound to the script's fields, through
 * which it reaches them.
 */
#include "core/theme/widgets.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text_field.hpp"

namespace farshore {
namespace {

// The bottom of a button is its lip, so its content sits a little high.
constexpr Insets kButtonPadding{12, 4, 12, 10};
constexpr float kKnobSize = 40;
constexpr float kTallestList = 520;

// Reads the options and the chosen value when it is called, so a list already built does not
// follow later changes. The rows keep a reference to the dropdown, which must outlive them; the
// index is copied, as it is gone by the time of a tap.
Element optionList(Dropdown& dropdown) {
  const auto option = [&dropdown](int index) {
    return stack({.padding = {12, 0}}, label(font::kBody, dropdown.options()[index]))
        .backed(chrome("rounded"), index == dropdown.value() ? color::kGold : color::kParchment)
        .named("Option" + std::to_string(index))
        .height(metrics::kLeastControl)
        .onTap([&dropdown, index] { dropdown.choose(index); });
  };
  const auto count = static_cast<int>(dropdown.options().size());
  // The card stops growing at kTallestList, and the scroll view gives access to the remaining
  // options.
  return card(stack({.padding = {8, 8, 8, 12}}, scrollView(column({}, each(count, option)))))
      .maxHeight(kTallestList);
}

}  // namespace

TextStyle buttonText(Tone tone, float size) {
  const TextStyle style = font::kBody.sized(size).centered().colored(textColorOn(tone));
  // White text alone gets an outline. Testing the colour instead of the tone leaves the choice of
  // tones to textColorOn.
  return style.color == Color::white() ? style.outlined(1.5F, color::kInk.withAlpha(0.55F)) : style;
}

Element button(std::string name, Tone tone, Action onClick, Element content) {
  // The least size keeps a button with little content large enough to tap.
  return stack({.padding = kButtonPadding}, std::move(content))
      .named(std::move(name))
      .backed(buttonSprite(tone))
      .minSize(metrics::kLeastControl, metrics::kButtonHeight)
      .onTap(std::move(onClick));
}

Element textButton(ButtonSpec spec) {
  Element content = row({.gap = 8, .justify = Align::Center});
  // Added before the text, so the icon comes first in the row. It is half as large again as the
  // text: 25 gives 37.5, rounded to 38.
  if (spec.icon) content.with(image(spec.icon).size(std::round(spec.textSize * 1.5F)));
  content.with(text(spec.label, buttonText(spec.tone, spec.textSize), std::move(spec.text)));
  return button(std::move(spec.name), spec.tone, std::move(spec.onClick), std::move(content));
}

Element priceButton(ButtonSpec spec, Label** price, Image** currency) {
  // Arguments may be evaluated in any order, so no member of spec that is moved from is used a
  // second time in this call. The caption is set two sizes smaller than the price.
  return button(
      std::move(spec.name), spec.tone, std::move(spec.onClick),
      column({.justify = Align::Center},
             text(spec.label, buttonText(spec.tone, spec.textSize - 2), std::move(spec.text)),
             amount(spec.icon, price, buttonText(spec.tone, spec.textSize), currency)));
}

Element glyphButton(std::string name, Tone tone, std::string_view glyphName, Action onClick,
                    float size) {
  // The picture takes half the button's size, so 45 gives 22.5, rounded to 23. The space kept free
  // at the bottom lifts it clear of the lip.
  return button(std::move(name), tone, std::move(onClick),
                image(glyph(glyphName))
                    .colored(textColorOn(tone))
                    .size(std::round(size / 2))
                    .centered())
      .padding({0, 0, 0, 6})
      .size(size);
}

// The node must carry an Image, as those made by button do. The labels are then found by walking
// down from it, since their depth differs between the kinds of button.
void setTone(Node& button, Tone tone) {
  button.get<Image>().setSprite(buttonSprite(tone));
  const std::function<void(const Node&)> restyle = [&](const Node& node) {
    // Each label keeps its own size, so a price and its smaller caption still differ afterwards.
    if (auto* label = node.find<Label>()) label->setStyle(buttonText(tone, label->style().size));
    for (const auto& child : node.children()) {
      // Children placed outside the flow are passed over with all that is in them, and keep their
      // style.
      if (child->layout().placement == Placement::InFlow) restyle(*child);
    }
  };
  restyle(button);
}

Element tab(ButtonSpec spec) {
  // Replaces whatever tone the caller gave: a tab starts out unselected.
  spec.tone = Tone::Wood;
  return textButton(std::move(spec)).grow();
}

// Changes this tab alone; the caller has to turn off the one selected before.
void setSelected(Node& tab, bool selected) { setTone(tab, selected ? Tone::Gold : Tone::Wood); }

Element checkBox(std::string name, Element caption, std::function<void(bool)> onChanged) {
  Element box = row({.gap = 12}).named(std::move(name)).minSize(0, metrics::kLeastControl + 4);
  // The toggle has to exist before the picture below, whose check mark is bound to it. The mark
  // starts hidden, so a new box looks unchecked.
  auto& toggle = box.node().add<Toggle>();
  toggle.onChanged = std::move(onChanged);
  return box.with(
      stack({.padding = 7}, image(glyph("check")).colored(color::kGo).hidden().bind(&toggle.mark))
          .backed(chrome("outlined"))
          .size(44),
      caption.grow());
}

Element slider(std::string name, std::function<void(float)> onChanged) {
  // The script comes first, so that the parts built below can be bound to its fields.
  Scripted<Slider> self(std::move(name));
  self->onChanged = std::move(onChanged);
  // The padding of half a knob, 20, leaves room for the knob to stick out at either end of the
  // bar.
  return self.height(metrics::kLeastControl + 8)
      .padding({kKnobSize / 2, 0})
      .with(progressBar(&self->fill, color::kGold, 22)
                .aligned(Align::Stretch, Align::Center)
                .with(image(chrome("dot"))
                          .colored(color::kParchment)
                          .size(kKnobSize)
                          .pinned()
                          .bind(&self->knob)));
}

Element dropdown(std::string name, std::function<void(int)> onChanged) {
  Scripted<Dropdown> self(std::move(name));
  self->onChanged = std::move(onChanged);
  // Hands over the function and not a finished list, so options set later are still included when
  // it is called.
  self->buildList = optionList;
  return self.backed(buttonSprite(Tone::Plain))
      .height(metrics::kButtonHeight)
      .padding(kButtonPadding)
      .with(row({.gap = 6}, text(&self->caption).grow(),
                image(glyph("down")).colored(color::kInk).size(22)));
}

Element textField(std::string name, std::string hint) {
  Scripted<TextField> self(std::move(name));
  // Hint and typed text share this style, the hint merely in a paler colour, so that both look
  // alike in size.
  const TextStyle style = font::kHeading;
  // The caret is a child of the typed text's label and is pinned, so it takes no room in the
  // layout.
  return self.backed(chrome("outlined"))
      .height(76)
      .padding({24, 8})
      .with(label(style.colored(color::kQuiet.withAlpha(0.7F)), std::move(hint))
                .margin({10, 0, 0, 0})
                .bind(&self->hint),
            text(&self->label, style)
                .with(Element().filled(color::kAct).size(3, 36).pinned().bind(&self->caret)));
}

}  // namespace farshore
