#pragma once

#include "tables/row_view.hpp"

namespace farshore {

// The kingdoms, in the order in which the sales screen stacks them.
FARSHORE_TABLE(KindomOpen, (int, districCount), (tKingdomTribe, tKingdomTribe),
               (tActiveCheck, tActiveCheck));

// How many guests of each tribe walk in a kingdom.
FARSHORE_TABLE(KingdomTribePopulation, (int, iHuman), (int, iElf), (int, iOrc), (int, sum),
               (tKingdomTribe, tKingdomTribe));

// Every store, as a new game finds it. The id's last digit is its plot.
FARSHORE_TABLE(StartingStore, (int, districtNum), (int, iID), (int, iNextStoreID),
               (int, iStoreLvID), (tKingdomTribe, tKingdomTribe), (tActiveCheck, tActiveCheck),
               (tGoods, tGoods));

// The catalogue item that opens each district; a kingdom's k-th row opens district k.
FARSHORE_TABLE(visaInfo, (int, districtNum), (int, iID), (tKingdomTribe, tKingdomTribe));

// The store levels of each district, in rising order.
FARSHORE_TABLE(StoreLv, (int, districtNum), (int, iStoreLv), (int, iStorePurchaseQuantityMini),
               (int, iStorePurchaseQuantityMax), (tKingdomTribe, tKingdomTribe), (tGoods, tGoods),
               (string, iCost), (float, fStoreSpeed));

// The levels of each kingdom's facilities, priced as a multiple of a store level.
FARSHORE_TABLE(PropData, (int, Lv), (int, StartCostAsStoreLv), (float, costScale),
               (int, PersuadePercent), (tKingdomTribe, tKingdomTribe), (tKingdomProp, tKingdomProp),
               (tGoods, tGoods));

// The level of each facility in a new game; 0 is not built.
FARSHORE_TABLE(PropSaveLv, (int, Lv), (tKingdomTribe, tKingdomTribe), (tKingdomProp, tKingdomProp));

// What guests drop in the street, and how often.
FARSHORE_TABLE(lostArticle, (int, amount), (int, probability), (tGoods, tGoods));

// The gold for a caught thief; row i serves licence level i + 1.
FARSHORE_TABLE(thiefReward, (int, licenseLv), (int, adScale), (int, scale),
               (string, targetlicenseCost), (string, reward), (string, adReward));

}  // namespace farshore
