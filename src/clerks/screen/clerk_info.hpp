/*
 * Declares a pop-up with two ways in that meet in showClerk.
 */
#pragma once

#include "clerks/ability_table.hpp"
#include "clerks/clerk_portrait.hpp"
#include "core/prelude.hpp"

namespace farshore {

// The pop-up with one clerk's grade and abilities.
class Component_ClerkInfo : public Component {
 public:
  static Element build();

  // Takes a key of dic_MyClerk, whereas the guide's method takes a birth ID; the two are not
  // interchangeable.
  void set_ClerkInfo_InMyClerkList(int clekID);
  void set_ClekInfo_InClerkGuide(int birthID);
  void btnClick_exitClerkInfo();

 private:
  void showClerk(int birthID, tClerkGrade grade);

  ClerkPortrait portrait;
  AbilityValues abilities;
  Label* text_clerName = nullptr;
  Label* text_ClerkGrade = nullptr;
  Label* text_MaxGradeIndex = nullptr;
};

}  // namespace farshore
