/*
 * Builds the node tree behind kingdomBGControler and fills in its renderer and flash pointers.
 * Each piece is placed by its foot, the bottom centre of its picture, on a fixed point of the
 * street. Only the ground starts visible; the facilities wait for drawFacility to show them at a
 * level above 0.
 */
#include <array>

#include "kingdom/scenery/scenery.hpp"
#include "kingdom/scenery/white_flash.hpp"
#include "kingdom/view/street.hpp"

namespace farshore {
namespace {

using street::point;

constexpr std::array kLamps{point(226, 208), point(368, 208), point(520, 208), point(674, 208),
                            point(377, 338), point(535, 338), point(698, 338)};

Element layer(std::string name, Vec2 foot, street::Layer order) {
  return street::picture(std::move(name),
                         {.position = foot, .pivot = street::kBottomCentre, .layer = order});
}

// Puts the flash on the same node as the picture, because control_WhiteScale looks for its
// SpriteRenderer there when it is created.
Element facility(std::string name, Vec2 foot, street::Layer order, SpriteRenderer** renderer,
                 control_WhiteScale** flash) {
  return layer(std::move(name), foot, order)
      .carrying<control_WhiteScale>()
      .bind(renderer)
      .bind(flash)
      .hidden();
}

}  // namespace

Element kingdomBGControler::build() {
  Scripted<kingdomBGControler> self("Scenery");
  // Both lists get their full size before the lamps are built. The binds below take the address of
  // each slot, and growing a list afterwards could move the slots away from those addresses.
  self->sprite_Ramps.resize(kLamps.size());
  self->whiteScalse_Ramps.resize(kLamps.size());
  return self.with(
      layer("Ground", point(360, 390), street::kGround).bind(&self->sprite_KingdomBase),
      facility("Landscape", point(470, 170), street::kLandscape, &self->sprite_DistrictBase,
               &self->whiteScalse_DistrictBase),
      facility("Floor", point(470, 340), street::kFloor, &self->sprite_Floor,
               &self->whiteScalse_Floor),
      facility("Landmark", point(668, 140), street::kLandmark, &self->sprite_LandMark,
               &self->whiteScalse_LandMark),
      facility("Fence", point(470, 152), street::kFence, &self->sprite_Fence,
               &self->whiteScalse_Fence),
      facility("Sign", point(254, 332), street::kStanding, &self->sprite_KingdomSign,
               &self->whiteScalse_KingdomSign),
      each(kLamps.size(), [&](int lamp) {
        return facility("Lamp", kLamps.at(lamp), street::kStanding, &self->sprite_Ramps[lamp],
                        &self->whiteScalse_Ramps[lamp]);
      }));
}

}  // namespace farshore
