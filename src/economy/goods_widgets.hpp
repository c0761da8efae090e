#pragma once

// What the storage screen, the wholesale list and their pop-ups show alike.

#include "core/prelude.hpp"

namespace farshore {

class Control_GrayScale;

Element marketBadge(tKingdomTribe market, float size);
// Gives the element a grey switch, unless there is no reference to bind.
Element greyable(Element content, Control_GrayScale** greySwitch);
// A closed market's badge is grey and has no coin.
void showMarketState(tKingdomTribe market, Control_GrayScale& badge, Node& coin);

// An item's picture beside what is said of it.
Element itemIntro(Image** goods, Label** explanation);

}  // namespace farshore
