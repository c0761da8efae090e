/*
 * Gives the shared colours and the text styles built from them as compile-time constants. Every
 * style goes back to kBody, directly or through kSmall or kLight, so a change to its size or
 * colour reaches those that do not set their own. The colours have to come first, since the styles
 * take their ink, parchment and quiet tones from them.
 */
#pragma once

#include "core/prelude.hpp"

namespace farshore {

namespace color {

inline constexpr Color kInk = Color::rgb(0x3b2a24);
inline constexpr Color kWood = Color::rgb(0x6b4630);
inline constexpr Color kDarkWood = Color::rgb(0x553628);
inline constexpr Color kParchment = Color::rgb(0xfff6e3);
inline constexpr Color kRule = Color::rgb(0xd9c196);
inline constexpr Color kQuiet = Color::rgb(0x8a6f5a);
inline constexpr Color kGold = Color::rgb(0xf6c445);
inline constexpr Color kAct = Color::rgb(0xf08c2e);
inline constexpr Color kStop = Color::rgb(0xe56a54);
inline constexpr Color kGo = Color::rgb(0x5cad4a);
inline constexpr Color kRise = Color::rgb(0xd63031);
inline constexpr Color kFall = Color::rgb(0x2f54d0);
inline constexpr Color kHuman = Color::rgb(0x4f86c6);
inline constexpr Color kElf = Color::rgb(0x4f9f7a);
inline constexpr Color kOrc = Color::rgb(0xb5533c);
inline constexpr Color kFarshore = Color::rgb(0x8d6bc0);
// Lets about a third of what lies below show through.
inline constexpr Color kBackdrop = Color::rgb(0x1d120d).withAlpha(0.66F);

// A tribe other than the four named ones gets kWood, so that a caller has a usable colour for
// whatever value it passes.
constexpr Color of(tKingdomTribe tribe) {
  switch (tribe) {
    case tKingdomTribe::human: return kHuman;
    case tKingdomTribe::elf: return kElf;
    case tKingdomTribe::orc: return kOrc;
    case tKingdomTribe::farshore: return kFarshore;
    default: return kWood;
  }
}

}  // namespace color

namespace font {

// On parchment.
inline constexpr TextStyle kBody{.size = 24, .color = color::kInk};
inline constexpr TextStyle kHeading = kBody.sized(28);
inline constexpr TextStyle kTitle = kBody.sized(34);
inline constexpr TextStyle kSmall = kBody.sized(20);
inline constexpr TextStyle kCaption = kSmall.colored(color::kQuiet);
inline constexpr TextStyle kParagraph = kBody.sized(22).wrapping();

// On wood or a strong colour.
inline constexpr TextStyle kLight = kBody.colored(color::kParchment);
// On a picture.
inline constexpr TextStyle kOutlined = kLight.outlined(3, color::kInk);

}  // namespace font

}  // namespace farshore
