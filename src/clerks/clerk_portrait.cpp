/*
 * Builds the layered picture of a clerk and looks up the sprites and colours that go with an
 * identity, a grade or a tribe. build() creates the images and binds them to the portrait's
 * members, and show() then only swaps their sprites, so it needs a portrait that has been built.
 * The side given to build() also decides whether show() takes the small or the large pictures.
 */
#include "clerks/clerk_portrait.hpp"

#include <array>

#include "clerks/data/clerk_data.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/sprites/sprite_registry.hpp"

namespace farshore {
namespace {

// Above this size the small pictures would blur.
constexpr float kLargeFrom = 160;

}  // namespace

Element ClerkPortrait::build(float side) {
  size = side;
  // Three tenths of the side, but at most 52: a side of 100 gives corners of 30, and a side of 200
  // gives 52 instead of 60.
  const float corner = std::round(std::min(side * 0.3F, 52.F));
  return stack({.padding = std::round(side / 10)}, image().bind(&image_Clerk),
               image()
                   .size(corner)
                   .floating(Align::Start, Align::Start, {-2, -2})
                   .bind(&image_TribeIcon),
               image().size(corner).floating(Align::End, Align::End, {3, 3}).bind(&image_Emblem))
      .size(side)
      .backed({})
      .bind(&image_Grade);
}

void ClerkPortrait::show(int birthID, tClerkGrade grade) const {
  show(birthID, grade, hub().clerkData->dic_Clerk_Identity.at(birthID).t_KingdomTribe);
}

void ClerkPortrait::show(int birthID, tClerkGrade grade, tKingdomTribe tribe) const {
  // A side of exactly 160 still takes the small pictures. Frame and emblem are the same at either
  // size.
  const bool large = size > kLargeFrom;
  image_Grade->setSprite(frameOf(grade));
  image_Clerk->setSprite(large ? largePortraitOf(birthID) : portraitOf(birthID));
  image_TribeIcon->setSprite(large ? largeBadgeOf(tribe) : badgeOf(tribe));
  image_Emblem->setSprite(emblemOf(grade));
}

Sprite portraitOf(int birthID) {
  // An identity without an entry yields an empty sprite here, not an error.
  const Sprite* portrait = sprites().gr_Clerk->Dic_ClerkSprite.find(birthID);
  return portrait ? *portrait : Sprite{};
}

Sprite largePortraitOf(int birthID) {
  return findSprite("Sprite/Clerk/large/" + std::to_string(birthID));
}

Sprite frameOf(tClerkGrade grade) {
  return sprites().gr_ClerkIicon->icon_ClerkGrade.at(static_cast<int>(grade));
}

Sprite emblemOf(tClerkGrade grade) { return loadSprite("Sprite/Card/badge" + enumName(grade)); }

Color colorOf(tClerkGrade grade) {
  // A grade and its "plus" share a colour.
  constexpr std::array<std::uint32_t, kClerkGradeCount> kColors{
      0x4b3fa0, 0xb9830f, 0xcf4a45, 0xcf4a45, 0x8455c4,
      0x8455c4, 0x3f7cc4, 0x3f7cc4, 0x8a6f5a, 0x8a6f5a};
  // The grade's number is the index, so the colours must keep the order of the enum.
  return Color::rgb(kColors.at(static_cast<int>(grade)));
}

void showGradeName(Label& label, tClerkGrade grade) {
  label.setText(hub().clerkData->dic_localize_ClerkGrade.at(grade));
  label.setColor(colorOf(grade));
}

Sprite badgeOf(tKingdomTribe tribe) {
  return sprites().gr_ClerkIicon->dic_clerkSmallKingdom.at(tribe);
}

Sprite largeBadgeOf(tKingdomTribe tribe) {
  return sprites().gr_ClerkIicon->dic_clerkMiddleKingdom.at(tribe);
}

}  // namespace farshore
