// Copies of table rows that the game keeps for a whole run.
#pragma once

#include "tables/enums.hpp"
#include "tables/row_record.hpp"

namespace farshore {

// The reward for one kind of purchase.
FARSHORE_ROW_RECORD(itemRewardData, (tItemPanelType, titempaneltype, TITEMPANELTYPE),
                    (int, dia, Dia), (int, exp, Exp), (int, coin, Coin));

// The guests of one kingdom, by tribe.
FARSHORE_ROW_RECORD(KingdomTribePopulationData, (tKingdomTribe, tkingdomtribe, TKINGDOMTRIBE),
                    (int, ihuman, Ihuman), (int, ielf, Ielf), (int, iorc, Iorc), (int, sum, Sum));

// The length of one timer.
FARSHORE_ROW_RECORD(timerListData, (tTimerCategory, ttimercategory, TTIMERCATEGORY),
                    (tCalculTime, tcalcultime, TCALCULTIME), (int, itime, Itime));

// The sale period and purchase limit of one section of the shop.
FARSHORE_ROW_RECORD(InAppCategoryData, (tInAppCategory, tinappcategory, TINAPPCATEGORY),
                    (bool, blimitedday, Blimitedday), (bool, blooplimitedday, Blooplimitedday),
                    (bool, blimitedpurchasecount, Blimitedpurchasecount),
                    (int, limitedday, Limitedday),
                    (int, numberofpurchaseinloop, Numberofpurchaseinloop));

}  // namespace farshore
