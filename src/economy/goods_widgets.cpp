/*
 * Makes the badges, grey switches and item rows that other screens place, and greys a badge while
 * isMarketOpen reports its market closed.
 */
#include "economy/goods_widgets.hpp"

#include "core/theme/widgets.hpp"
#include "core/view/grey_switch.hpp"
#include "economy/market_margin.hpp"

namespace farshore {

// The icon's name starts with the enumerator's, so human looks up humanBadgeMiddle, and a renamed
// enumerator needs a renamed icon.
Element marketBadge(tKingdomTribe market, float size) {
  return image(icon(enumName(market) + "BadgeMiddle")).size(size);
}

Element greyable(Element content, Control_GrayScale** greySwitch) {
  if (greySwitch) content.carrying<Control_GrayScale>().bind(greySwitch);
  return content;
}

void showMarketState(tKingdomTribe market, Control_GrayScale& badge, Node& coin) {
  badge.set_GrayScale(!isMarketOpen(market));
  coin.setShown(isMarketOpen(market));
}

Element itemIntro(Image** goods, Label** explanation) {
  return row({.gap = 18}, slot(goods, 124),
             text(explanation, font::kParagraph).named("Explanation").grow());
}

}  // namespace farshore
