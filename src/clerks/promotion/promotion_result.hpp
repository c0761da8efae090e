/*
 * Declares a pop-up that is built once and refilled for each promoted clerk, with a matching label
 * for the old and the new side of every value.
 */
#pragma once

#include "clerks/ability_table.hpp"
#include "clerks/clerk_portrait.hpp"
#include "core/prelude.hpp"

namespace farshore {

// Shows a clerk before and after a promotion by hand.
class ClerkPromotionResultComponent : public Component {
 public:
  static Element build();

  // Call this once the clerk's record holds the new grade, since the old side is derived from it.
  void set_PromotionResult(int characterID);
  void btnClick_Exit();

 protected:
  void onCreated() override;

 private:
  Label* text_PromotionResult = nullptr;
  Label* text_clerName = nullptr;
  ClerkPortrait portraitBefore;
  ClerkPortrait portraitAfter;
  Label* text_grade_befor = nullptr;
  Label* text_grade_after = nullptr;
  Label* text_SalesProductIndex_befor = nullptr;
  Label* text_SalesProductIndex_after = nullptr;
  Label* text_SalesTimeMinusIndex_befor = nullptr;
  Label* text_SalesTimeMinusIndex_after = nullptr;
  Label* text_Cool_befor = nullptr;
  Label* text_Cool_after = nullptr;
  Label* text_DiatipIndex_befor = nullptr;
  Label* text_DiatipIndex_after = nullptr;
};

}  // namespace farshore
