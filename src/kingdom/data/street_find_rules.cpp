// The rules of lostArticle and thiefReward, part of checkKingdomTables.

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "kingdom/data/table_rules.hpp"
#include "kingdom/data/table_rules_parts.hpp"
#include "platform/support/enum_names.hpp"
#include "tables/core_and_simulation/kingdom_tables.hpp"
#include "tables/cost.hpp"
#include "tables/rules.hpp"

namespace farshore {

using tables::CellError;

namespace {

// Some kind of article can be drawn.
void checkLostArticles() {
  tables::WeightTotal weights(std::numeric_limits<int>::max());
  D_lostArticle::readRows([&](const D_lostArticle& row) {
    tables::atLeast(row.f_amount(), 0);
    weights.add(row.f_probability());
    if (weights.total() == 0 && row.index() == D_lostArticle::CountEntities() - 1) {
      throw CellError("no lost article can be drawn: every weight is 0");
    }
    const tGoods goods = row.f_tGoods();
    if (std::ranges::find(kFindableGoods, goods) == kFindableGoods.end()) {
      throw CellError(fmt::format("no lost article can show {}", enumName(goods)));
    }
  });
  tables::requireRows<D_lostArticle>();
}

// Row i is the bounty at licence level i + 1, and the last row serves every level above.
void checkThiefRewards() {
  tables::requireRows<D_thiefReward>();
  D_thiefReward::readRows([](const D_thiefReward& row) { parseCostOfZeroOrMore(row.f_reward()); });
}

}  // namespace

void checkStreetFinds() {
  checkLostArticles();
  checkThiefRewards();
}

}  // namespace farshore
