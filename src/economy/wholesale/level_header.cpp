/*
 * Lays out a divider with a wooden line on each side of a dark tag, and fills in its texts. Level
 * and cost are set after mounting; the arrow starts as "down" and turns when the list changes
 * direction.
 */
#include "economy/wholesale/level_header.hpp"

#include "core/text/string_ex.hpp"
#include "core/theme/widgets.hpp"

namespace farshore {

Element UiElement_LvBoundary::build() {
  Scripted<UiElement_LvBoundary> self("Level");
  const auto line = [] { return Element().filled(color::kWood).height(3).grow(); };
  return self.padding({4, 4}).with(row(
      {.gap = 12}, line(),
      tag(color::kDarkWood,
          row({.gap = 6, .padding = {12, 4, 18, 4}},
              picture(&self->arrow_, 20, glyph("down")).colored(color::kGold),
              text(&self->Text_boundaryLV, font::kLight.sized(22).colored(color::kGold)),
              amount(icon("coinSmall"), &self->text_Cost, font::kLight.sized(22)).named("Cost"))),
      line()));
}

void UiElement_LvBoundary::set_BoundaryLv(int bountdaryLv, std::string cost) {
  node().setName(fmt::format("Level{}", bountdaryLv));
  // The cost follows in the same row, hence the colon: level 3 reads "Lv. 3 : ".
  Text_boundaryLV->setText(StringEx::Format("Lv. {0} : ", bountdaryLv));
  text_Cost->setText(std::move(cost));
}

void UiElement_LvBoundary::pointUp(bool up) { arrow_->setSprite(glyph(up ? "up" : "down")); }

}  // namespace farshore
