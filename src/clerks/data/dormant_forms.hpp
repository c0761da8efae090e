// Shapes that play neither fills nor reads.
#pragma once

#include <array>

#include "core/prelude.hpp"

namespace farshore {

class PromotionClerkIconComponent;

// A promotion being put together. The promotion page keeps this in its slots instead.
class UiElement_ClerkPromotion : public Component {
 public:
  int mainClerkID = 0;
  tPromotionCondition condition = tPromotionCondition::none;
  int neededCount = 0;
  std::array<PromotionClerkIconComponent*, 3> slotIcons{};
  std::array<int, 3> slotClerkIDs{};
};

class ClerkEnumParty : public Component {};

}  // namespace farshore
