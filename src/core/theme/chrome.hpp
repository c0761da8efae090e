#pragma once

#include <string_view>

#include "core/prelude.hpp"

namespace farshore {

// The colour of a button, by what it means.
enum class Tone { Act, Stop, Go, Plain, Gold, Wood, Human, Elf, Orc, Farshore, Off };

Tone toneOf(tKingdomTribe tribe);
Sprite buttonSprite(Tone tone);
Color textColorOn(Tone tone);

// The interface's surfaces, sliced to stretch: "card", "frame", "inset", "well"; and white, for
// tinting: "rounded", "outlined", "ring", "header", "bar", "ribbon". Unsliced: "dot", "line",
// "tail".
Sprite chrome(std::string_view name);

// Pictures that belong to the look of the screens, by name: see the notes in assets/art.
Sprite icon(std::string_view name);
Sprite glyph(std::string_view name);
Sprite screenArt(std::string_view name);

}  // namespace farshore
