#pragma once

#include "core/prelude.hpp"

namespace farshore {

// The three pictures that show a clerk: grade frame, portrait and tribe badge.
struct ClerkPortrait {
  Image* frame = nullptr;
  Image* face = nullptr;
  Image* badge = nullptr;

  // A square of `size`, bound to this portrait.
  Element build(float size);
  void show(int birthID, tClerkGrade grade) const;

 private:
  bool isLarge_ = false;
};

// Empty where the identity has no picture.
Sprite portraitOf(int birthID);
Sprite largePortraitOf(int birthID);
Sprite frameOf(tClerkGrade grade);
Sprite emblemOf(tClerkGrade grade);
Color colorOf(tClerkGrade grade);

}  // namespace farshore
