/*
 * Finds the interface's pictures by name and turns a tone into a button picture and a text colour.
 * All pictures are loaded through spriteIn, which sets the folder, and buttons and surfaces are
 * then given borders for stretching. A tribe can be turned into a tone first, so that its buttons
 * and their text follow from it.
 */
#include "core/theme/chrome.hpp"

#include <array>
#include <map>

#include "core/theme/palette.hpp"

namespace farshore {
namespace {

Sprite spriteIn(std::string_view folder, std::string_view name) {
  return loadSprite(std::string("Sprite/").append(folder).append("/").append(name));
}

}  // namespace

Tone toneOf(tKingdomTribe tribe) {
  switch (tribe) {
    case tKingdomTribe::human: return Tone::Human;
    case tKingdomTribe::elf: return Tone::Elf;
    case tKingdomTribe::orc: return Tone::Orc;
    case tKingdomTribe::farshore: return Tone::Farshore;
    // Any other tribe has no colour of its own and takes wood.
    default: return Tone::Wood;
  }
}

Sprite buttonSprite(Tone tone) {
  // In the order of Tone, whose value is the index: Gold is 4 and finds "buttonGold". A tone added
  // at the end without a name makes at() throw; one put in between shifts the pictures after it.
  constexpr std::array kNames{"buttonAct",  "buttonStop",     "buttonGo",    "buttonPlain",
                              "buttonGold", "buttonWood",     "buttonHuman", "buttonElf",
                              "buttonOrc",  "buttonFarshore", "buttonOff"};
  return spriteIn("Ui", kNames.at(static_cast<std::size_t>(tone))).sliced({16, 16, 16, 22});
}

Color textColorOn(Tone tone) {
  return tone == Tone::Plain || tone == Tone::Gold ? color::kInk : Color::white();
}

Sprite chrome(std::string_view name) {
  // Built once, at the first call. The keys are views of literals, so they stay valid.
  static const std::map<std::string_view, Insets> kBorders{{"card", {18, 18, 18, 22}},
                                                           {"frame", 30},
                                                           {"inset", 14},
                                                           {"well", 24},
                                                           {"rounded", 12},
                                                           {"outlined", 14},
                                                           {"ring", 18},
                                                           {"bar", 12},
                                                           {"header", {18, 18, 18, 4}},
                                                           {"ribbon", {50, 0}}};
  const auto border = kBorders.find(name);
  // A name that has no entry gets empty borders.
  return spriteIn("Ui", name).sliced(border == kBorders.end() ? Insets{} : border->second);
}

Sprite icon(std::string_view name) { return spriteIn("icon", name); }
Sprite glyph(std::string_view name) { return spriteIn("glyph", name); }
Sprite screenArt(std::string_view name) { return spriteIn("Screen", name); }

}  // namespace farshore
