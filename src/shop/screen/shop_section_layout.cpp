/*
 * Lays out one shop category: a heading row with icon, title and remaining time, above a grid that
 * starts without cards. The build binds the labels and the grid to the component's pointers and
 * leaves it a card factory, so that its other methods can fill the section later.
 */
#include "core/theme/widgets.hpp"
#include "shop/screen/pack_card.hpp"
#include "shop/screen/shop_section.hpp"

namespace farshore {
namespace {

struct SectionLook {
  std::string_view icon;
  Color color;
  int columns = 1;
};

SectionLook lookOf(tInAppCategory category) {
  switch (category) {
    case tInAppCategory::StarterPack: return {"store", color::kStop};
    case tInAppCategory::SpecialPack: return {"star", color::kAct};
    // With three columns the cards also change form, since build picks tiles for any column count
    // other than 1.
    case tInAppCategory::NormalPack: return {"diaLarge", color::kHuman, 3};
    default: return {"gift", color::kElf};
  }
}

}  // namespace

Element InAppMiniCategory::build(tInAppCategory category) {
  Scripted<InAppMiniCategory> self(enumName(category));
  const SectionLook look = lookOf(category);
  // The look is captured by value, because the component keeps this factory and can call it after
  // build has returned.
  self->pre_InAppSlot = [look] {
    return look.columns == 1 ? prefab_InAppSlot::build(look.color)
                             : prefab_InAppSlot::buildTile(look.color);
  };
  Element time =
      well(row({.gap = 8}, image(icon("clock")).size(28),
               text(&self->text_RemainTimeTitle, font::kLight.sized(18).colored(color::kRule)),
               text(&self->text_RemainTimeIndex, font::kLight.sized(22)).named("Time")))
          .height(48);
  return self.with(column(
      {.gap = 10},
      row({.gap = 10, .padding = {4, 0}}, image(icon(look.icon)).size(48),
          text(&self->text_MinicategoryTitle, font::kOutlined.sized(30)).named("Heading").grow(),
          std::move(time)),
      grid(look.columns, {.gap = 10}).bind(&self->cards_)));
}

}  // namespace farshore
