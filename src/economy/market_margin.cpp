/*
 * Answers whether a market is open and turns a price into a coloured percentage against a cost.
 * showMargin asks isMarketOpen first, so it does not look up the price of a closed market.
 */
#include "economy/market_margin.hpp"

#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/text/percentages.hpp"
#include "economy/data/item_data.hpp"
#include "kingdom/data/kingdom_data.hpp"

namespace farshore {

bool isMarketOpen(tKingdomTribe market) {
  return market == tKingdomTribe::human || hub().kingdomData->kingdom(market).isOpen();
}

void showMargin(Label& label, tKingdomTribe market, int itemID, const BigInt& cost,
                MarginForm form) {
  const bool bare = form == MarginForm::Bare;
  if (!isMarketOpen(market)) {
    label.setText(bare ? "-" : "");
    label.setColor(utilClass_mathFormularUtil::percentage_Long_ColorCheck(0));
    return;
  }
  const auto percentResult =
      utilClass_mathFormularUtil::percentage_Bigint(cost, hub().itemData->price(market, itemID));
  // A negative result brings its own minus, so only the plus is added; no change reads +0%.
  const std::string percent = fmt::format("{}{}%", percentResult < 0 ? "" : "+", percentResult);
  label.setText(bare ? percent : "(" + percent + ")");
  label.setColor(utilClass_mathFormularUtil::percentage_Long_ColorCheck(percentResult));
}

}  // namespace farshore
