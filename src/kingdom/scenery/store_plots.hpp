#pragma once

#include <array>
#include <vector>

#include "core/prelude.hpp"

namespace farshore {

class storeSkin;

// A kingdom's three plots. A store stands on the plot that has the number of its waiting line.
class StoreControler : public Component {
 public:
  static Element build();

  // The plots' points in the world, which are the same in every kingdom's strip.
  std::vector<Vec2> initialize_StorePosition(tKingdomTribe t_KingdomTribe) const;
  void Initilaize_Store(tKingdomTribe t_KingdomTirbe,
                        const std::vector<int>& list_District_OpenStoreID);

  void set_openNewStore(int storeArrayNum, int storeID);
  void set_upgradeStoreLV(int storeArrayNum, int storeID);
  void set_updateClerk(int storeID, int lineNum);
  void set_SalesItemSpriteAllStore(int itemID);
  void set_inActiveAllSalesItemSprite();

 private:
  std::array<storeSkin*, 3> array_storePrefab{};
};

}  // namespace farshore
