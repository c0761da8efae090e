#pragma once

// The pieces that every layout is made of. A `Label**` or `Image**` is a reference to bind, and may
// be null.

#include <string>

#include "core/theme/chrome.hpp"
#include "core/theme/metrics.hpp"
#include "core/theme/palette.hpp"

namespace farshore {

// Surfaces: each puts a look behind a container, and pads it unless it has a padding of its own.
Element card(Element content);              // Parchment with an ink outline.
Element inset(Element content);             // A quiet hollow in a card.
Element well(Element content);              // A dark hollow in wood.
Element framed(Element content);            // Parchment in a wooden frame.
Element tag(Color color, Element content);  // A small coloured plate.
// A card under a coloured title strip.
Element headedCard(Color color, Element title, Element content);
Element ribbon(Color color, Element title);
Element speechBubble(Element content);
Element rule();

Element text(Label** reference, const TextStyle& style = font::kBody, std::string text = {});
Element picture(Image** reference, float size, const Sprite& sprite = {});
// A picture in an inset square.
Element slot(Image** reference, float size, const Sprite& sprite = {});
// An icon with a number after it.
Element amount(const Sprite& icon, Label** value, const TextStyle& style = font::kBody,
               Image** iconReference = nullptr);
// A quiet caption at the left and a value at the right.
Element statRow(Element caption, Element value);
Element statRow(std::string caption, Label** value);
Element progressBar(Image** fill, Color color = color::kGold, float height = 24);
// What a list shows when it has nothing to show.
Element emptyNotice(std::string message);
// The "!" that hangs over the top right corner of its parent.
Element cornerBadge();

// A button around any content; `bind` an Image to it to change its tone with `buttonSprite`.
Element button(std::string name, Tone tone, Action onClick, Element content);

struct ButtonSpec {
  std::string name;
  Tone tone = Tone::Act;
  std::string text = {};
  Label** label = nullptr;
  Sprite icon = {};  // Before the text; for a price button, before the price.
  Action onClick = {};
  float textSize = 24;
};

Element textButton(ButtonSpec spec);
// The text above an icon and a price.
Element priceButton(ButtonSpec spec, Label** price, Image** currency = nullptr);
// A square button that shows a glyph.
Element glyphButton(std::string name, Tone tone, std::string_view glyphName, Action onClick,
                    float size = 56);
// The label style of a button of that tone.
TextStyle buttonText(Tone tone, float size = 24);
// Gives a button another tone, with its labels.
void setTone(Node& button, Tone tone);
// A tab is a text button that is gold while it is selected.
Element tab(ButtonSpec spec);
void setSelected(Node& tab, bool selected);

// `bind` a Toggle, Slider, Dropdown or TextField to these.
Element checkBox(std::string name, Element caption, std::function<void(bool)> onChanged = {});
Element slider(std::string name, std::function<void(float)> onChanged = {});
Element dropdown(std::string name, std::function<void(int)> onChanged = {});
Element textField(std::string name, std::string hint);

}  // namespace farshore
