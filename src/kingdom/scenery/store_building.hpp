#pragma once

#include <array>

#include "core/prelude.hpp"
#include "kingdom/scenery/store_shape.hpp"

namespace platform {
class SpriteRenderer;
}

namespace farshore {

// The building of one store level, with two clerks behind its counter and the goods in front.
class prefab_Store : public Component {
 public:
  static Element build(tKingdomTribe tribe, int level);

  std::array<SpriteRenderer*, 2> array_ClerkSprite{};
  std::array<SpriteRenderer*, store_shape::kGoodCount> array_ItemSprite{};

 protected:
  void onShown() override;
  void onHidden() override;
};

}  // namespace farshore
