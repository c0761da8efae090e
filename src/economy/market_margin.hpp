#pragma once

#include "core/prelude.hpp"

namespace farshore {

enum class MarginForm {
  Bare,       // +30%
  Bracketed,  // (+30%)
};

// Whether the player may sell there; the human market is always open.
bool isMarketOpen(tKingdomTribe market);

// Writes by how many percent the item's price in the market exceeds `cost`, in the colour of that
// change. A closed market shows a dash in the bare form and nothing in the bracketed one, which
// stands beside a price.
void showMargin(Label& label, tKingdomTribe market, int itemID, const BigInt& cost,
                MarginForm form);

}  // namespace farshore
