/*
 * Builds the picture of a store at one level and keeps its clerks bowing while it is in view. The
 * building leaves its clerks and goods hidden and exposes their renderers, so that the plot can
 * fill them. The bowing starts in onShown and ends in onHidden.
 */
#include "kingdom/scenery/store_building.hpp"

#include "core/shortcuts.hpp"
#include "core/sprites/sprite_registry.hpp"
#include "kingdom/view/street.hpp"
#include "kingdom/view/world_time.hpp"

namespace farshore {
namespace {

using namespace store_shape;

// The pivot as a fraction of the picture: 75/150 = 0.5 across and 165/175, about 0.943, down. The
// node's origin thus lies at the middle of the base, from which the spots are measured.
constexpr Vec2 kMiddleOfBase{kBase.x / kSize.x, kBase.y / kSize.y};

constexpr float kClerkY = street::offset(0, clerkSpot(0).y).y;
constexpr float kBowDepth = 0.02F;
constexpr Vec2 kBowScale{1.05F, 0.92F};
constexpr float kBowSeconds = 1;

Element clerk(int slot) {
  const Vec2 place{street::offset(clerkSpot(slot).x, 0).x, kClerkY};
  return street::picture("Clerk", {place, street::kBottomCentre, Vec2{kClerkSize, kClerkSize}})
      .hidden();
}

// The centres run from -45 for place 0 to 45 for place 5, in steps of 18. At 19 wide, neighbours
// overlap by one pixel.
Element good(int place) {
  const Vec2 centre = street::offset(goodCentre(place).x, goodCentre(place).y);
  return street::picture("Good", {.position = centre, .size = Vec2{kGoodSize, kGoodSize}}).hidden();
}

void repeatForever(const Tween& tween) {
  inWorldTime(tween.ease(Ease::InOutSine).loops(kForever, Loop::Yoyo));
}

}  // namespace

Element prefab_Store::build(tKingdomTribe tribe, int level) {
  Scripted<prefab_Store> self(fmt::format("StoreLevel{}", level));
  // Levels count from 1, so level 1 is the first entry of the list.
  const StoreLook& look = sprites().gr_storePrefab->list_storePrefab.at(level - 1).at(tribe);
  street::drawAsOne(self.node());
  auto& clerks = self->array_ClerkSprite;
  auto& goods = self->array_ItemSprite;
  return self.with(
      street::picture("Building", {.pivot = kMiddleOfBase}, look.back),
      each(clerks.size(), [&](int slot) { return clerk(slot).bind(&clerks.at(slot)); }),
      street::picture("Counter", {.pivot = kMiddleOfBase}, look.front),
      each(goods.size(), [&](int place) { return good(place).bind(&goods.at(place)); }));
}

void prefab_Store::onShown() {
  for (const SpriteRenderer* clerk : array_ClerkSprite) {
    Node& portrait = clerk->node();
    // Killed tweens can leave a clerk in mid-bow. Without this reset, the next loop would swing
    // between that pose and the bow instead of from upright.
    portrait.scale = {1, 1};
    portrait.position.y = kClerkY;
    repeatForever(tweenScale(portrait, kBowScale, kBowSeconds));
    repeatForever(tweenMoveY(portrait, kClerkY - kBowDepth, kBowSeconds));
  }
}

// A plot keeps every building it has made, and those out of sight must cost nothing.
void prefab_Store::onHidden() {
  for (const SpriteRenderer* clerk : array_ClerkSprite) killTweens(clerk->node());
}

}  // namespace farshore
