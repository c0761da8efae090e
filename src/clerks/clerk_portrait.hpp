#pragma once

#include "core/prelude.hpp"

namespace farshore {

// The pictures that show a clerk: grade frame, portrait, tribe badge and grade emblem.
struct ClerkPortrait {
  Image* frame = nullptr;
  Image* face = nullptr;
  Image* badge = nullptr;
  Image* emblem = nullptr;
  float size = 0;

  // A square of that side, bound to this portrait.
  Element build(float side);
  void show(int birthID, tClerkGrade grade) const;
};

// Empty where the identity has no picture.
Sprite portraitOf(int birthID);
Sprite largePortraitOf(int birthID);

Sprite frameOf(tClerkGrade grade);
Sprite emblemOf(tClerkGrade grade);
Color colorOf(tClerkGrade grade);
// Writes the name in the colour of the grade.
void showGradeName(Label& label, tClerkGrade grade);
Sprite badgeOf(tKingdomTribe tribe);
Sprite largeBadgeOf(tKingdomTribe tribe);

}  // namespace farshore
