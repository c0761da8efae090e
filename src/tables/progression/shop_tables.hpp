#pragma once

#include "tables/row_view.hpp"

namespace farshore {

// The sale period and purchase limit of each section of the shop.
FARSHORE_TABLE(InAppCategory, (bool, bLimitedDay), (bool, bLoopLimitedDay),
               (bool, bLimitedPurchaseCount), (int, LimitedDay), (int, numberOfPurchaseInLoop),
               (tInAppCategory, tInAppCategory));

// The shop's packs, category by category. Saves know them by position.
FARSHORE_TABLE(InAppSlot, (int, number), (string, IapID), (int, contentID), (int, productCount),
               (int, tGoodsAmount0), (int, tGoodsAmount1), (int, tGoodsAmount2), (int, CostWon),
               (tInAppCategory, tInAppCategory), (tInAppGoodsCategory, tGoods0),
               (tInAppGoodsCategory, tGoods1), (tInAppGoodsCategory, tGoods2));

}  // namespace farshore
