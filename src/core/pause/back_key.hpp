#pragma once

#include "core/prelude.hpp"

namespace farshore {

// The back key closes the frontmost pop-up as that pop-up's own button would. With none open, it
// pauses or resumes the day on the sales screen.
class androidBackBtnManager : public Component {
  void onUpdate(float frameTime) override;
};

}  // namespace farshore
