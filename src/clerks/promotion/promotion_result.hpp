#pragma once

#include "clerks/ability_table.hpp"
#include "clerks/clerk_portrait.hpp"
#include "core/prelude.hpp"

namespace farshore {

// Shows a clerk before and after a promotion by hand.
class ClerkPromotionResultComponent : public Component {
 public:
  static Element build();

  void set_PromotionResult(int characterID);
  void btnClick_Exit();

 private:
  struct Side {
    ClerkPortrait portrait;
    AbilityValues abilities;
    Label* text_grade = nullptr;

    void show(int birthID, tClerkGrade grade) const;
  };

  Label* text_clerName = nullptr;
  Side before;
  Side after;
};

}  // namespace farshore
