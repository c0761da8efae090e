#pragma once

#include "core/prelude.hpp"

namespace farshore {

// The pictures that show a clerk: grade frame, portrait, tribe badge and grade emblem.
struct ClerkPortrait {
  Image* image_Grade = nullptr;  // The frame.
  Image* image_Clerk = nullptr;
  Image* image_TribeIcon = nullptr;
  Image* image_Emblem = nullptr;
  float size = 0;

  // A square of that side, bound to this portrait.
  Element build(float side);
  void show(int birthID, tClerkGrade grade, tKingdomTribe tribe) const;
  // With the identity's own tribe.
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
