/*
 * Draws one kingdom's ground and the facilities of the district in view, each as the picture for
 * its level. initialize_kingdomBG has to run first, because it chooses the tribe and the picture
 * table that later draws read. A full redraw takes the levels from the kingdom data, while a
 * level-up draws a single facility from the level passed in and then starts its white flash. Both
 * paths end in drawFacility, which gets its renderers from renderersOf.
 */
#include "kingdom/scenery/scenery.hpp"

#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/sprites/sprite_registry.hpp"
#include "kingdom/data/kingdom_data.hpp"
#include "kingdom/scenery/white_flash.hpp"
#include "kingdom/view/street.hpp"

namespace farshore {
namespace {

constexpr float kFlashSeconds = 1.6F;

}  // namespace

void kingdomBGControler::initialize_kingdomBG(tKingdomTribe t_Kingdomtribe, int districtNum) {
  t_kingdomTribe = t_Kingdomtribe;
  const GR_KingdomBgComponent& pictures = *sprites().gr_KingdomBg;
  dic_sprite_Prop = &pictures.dic_dic_GR_KingdomBg.at(t_kingdomTribe);
  sprite_KingdomBase->sprite = pictures.dic_kingdomBgBase.at(t_kingdomTribe);
  update_KingdomBG(districtNum);
}

void kingdomBGControler::update_KingdomBG(int districtNum) {
  const auto& levels = hub().kingdomData->district(t_kingdomTribe, districtNum).dic_PropLv;
  const auto redraw = [&](tKingdomProp facility, int& drawnLevel) {
    drawnLevel = levels.at(facility);
    drawFacility(districtNum, facility, drawnLevel);
  };
  redraw(tKingdomProp::landscape, landScapeLv);
  redraw(tKingdomProp::fence, fenceLv);
  redraw(tKingdomProp::kindSign, signLv);
  redraw(tKingdomProp::floor, floorLv);
  redraw(tKingdomProp::lamp, rampsLv);
  redraw(tKingdomProp::landMark, landMarkLv);
}

void kingdomBGControler::LvUp_KingdomProp(int districtNum, tKingdomProp t_KingdomProp, int nowLv) {
  // The new picture goes up before the flash starts. A facility rising from level 0 to 1 is still
  // hidden until this call, and whiteScale_OneToZero returns at once on an object that isn't
  // shown.
  drawFacility(districtNum, t_KingdomProp, nowLv + 1);
  for (control_WhiteScale* flash : flashesOf(t_KingdomProp)) {
    flash->whiteScale_OneToZero(kFlashSeconds);
  }
}

// Every district has landscapes of its own; the other facilities look alike all over a kingdom.
void kingdomBGControler::drawFacility(int districtNum, tKingdomProp facility, int level) {
  const auto& landscapes = sprites().gr_KingdomBg->dic_List_kingdomBgDistrict.at(t_kingdomTribe);
  for (SpriteRenderer* renderer : renderersOf(facility)) {
    // Level 0 means there is nothing to show, so the renderer is hidden and its picture left
    // alone. Levels count from 1 and the list from 0, so level 3 takes levels.at(2).
    renderer->setShown(level > 0);
    if (level == 0) continue;
    const auto& levels = facility == tKingdomProp::landscape ? landscapes.at(districtNum)
                                                             : dic_sprite_Prop->at(facility);
    renderer->sprite = levels.at(level - 1);
  }
}

// The lamps are the one facility with several renderers. Max yields an empty list, so the loop in
// drawFacility does nothing for it. flashesOf has to cover the same cases.
std::vector<SpriteRenderer*> kingdomBGControler::renderersOf(tKingdomProp facility) const {
  switch (facility) {
    case tKingdomProp::landscape: return {sprite_DistrictBase};
    case tKingdomProp::floor: return {sprite_Floor};
    case tKingdomProp::fence: return {sprite_Fence};
    case tKingdomProp::kindSign: return {sprite_KingdomSign};
    case tKingdomProp::lamp: return sprite_Ramps;
    case tKingdomProp::landMark: return {sprite_LandMark};
    case tKingdomProp::Max: break;
  }
  return {};
}

std::vector<control_WhiteScale*> kingdomBGControler::flashesOf(tKingdomProp facility) const {
  switch (facility) {
    case tKingdomProp::landscape: return {whiteScalse_DistrictBase};
    case tKingdomProp::floor: return {whiteScalse_Floor};
    case tKingdomProp::fence: return {whiteScalse_Fence};
    case tKingdomProp::kindSign: return {whiteScalse_KingdomSign};
    case tKingdomProp::lamp: return whiteScalse_Ramps;
    case tKingdomProp::landMark: return {whiteScalse_LandMark};
    case tKingdomProp::Max: break;
  }
  return {};
}

}  // namespace farshore
