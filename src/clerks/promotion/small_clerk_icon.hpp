#pragma once

#include "clerks/clerk_portrait.hpp"
#include "core/prelude.hpp"

namespace farshore {

// A clerk on the pages of the automatic promotion. It takes no taps.
class autoPromotionMaterialIcon : public Component {
 public:
  static Element build() {
    Scripted<autoPromotionMaterialIcon> self("Clerk");
    return self.with(self->portrait.build(kSize));
  }

  void set_Icon(int birthID, tClerkGrade grade) const { portrait.show(birthID, grade); }

 private:
  static constexpr float kSize = 100;

  ClerkPortrait portrait;
};

}  // namespace farshore
