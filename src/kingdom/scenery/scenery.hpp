/*
 * Declares the component that draws a kingdom's ground and the facilities of its district in view.
 * The renderer and flash pointers are bound in build, with lists for the lamps and single pointers
 * for the rest. The tribe and the picture table come from initialize_kingdomBG, which must precede
 * a redraw or a level-up.
 */
#pragma once

#include <vector>

#include "core/prelude.hpp"

namespace platform {
class SpriteRenderer;
}

namespace farshore {

class control_WhiteScale;

// A kingdom's ground, and the facilities of the district in view at their levels.
class kingdomBGControler : public Component {
 public:
  static Element build();

  void initialize_kingdomBG(tKingdomTribe t_Kingdomtribe, int districtNum);
  void update_KingdomBG(int districtNum);
  // Flashes in the level after `nowLv`.
  void LvUp_KingdomProp(int districtNum, tKingdomProp t_KingdomProp, int nowLv);

 private:
  std::vector<SpriteRenderer*> renderersOf(tKingdomProp facility) const;
  std::vector<control_WhiteScale*> flashesOf(tKingdomProp facility) const;
  void drawFacility(int districtNum, tKingdomProp facility, int level);

  SpriteRenderer* sprite_KingdomBase = nullptr;
  SpriteRenderer* sprite_DistrictBase = nullptr;
  SpriteRenderer* sprite_Fence = nullptr;
  SpriteRenderer* sprite_KingdomSign = nullptr;
  SpriteRenderer* sprite_Floor = nullptr;
  // Runs parallel to whiteScalse_Ramps: the same index in both is the same lamp.
  std::vector<SpriteRenderer*> sprite_Ramps;
  SpriteRenderer* sprite_LandMark = nullptr;
  control_WhiteScale* whiteScalse_DistrictBase = nullptr;
  control_WhiteScale* whiteScalse_Fence = nullptr;
  control_WhiteScale* whiteScalse_KingdomSign = nullptr;
  control_WhiteScale* whiteScalse_Floor = nullptr;
  control_WhiteScale* whiteScalse_LandMark = nullptr;
  std::vector<control_WhiteScale*> whiteScalse_Ramps;

  // As of the last full redraw.
  int landScapeLv = 0;
  int fenceLv = 0;
  int signLv = 0;
  int floorLv = 0;
  int rampsLv = 0;
  int landMarkLv = 0;

  tKingdomTribe t_kingdomTribe = tKingdomTribe::commun;
  // Points into the sprite registry's table for the current tribe and owns nothing. It is null
  // until initialize_kingdomBG sets it.
  const OrderedMap<tKingdomProp, std::vector<Sprite>>* dic_sprite_Prop = nullptr;
};

}  // namespace farshore
