#pragma once

#include "tables/row_view.hpp"

namespace farshore {

// The catalogue of goods, licences and visas, sorted by licence level.
FARSHORE_TABLE(ItemInfo, (int, iID), (string, sKoName), (int, ilicenseLevel),
               (int, iExpirationDate), (string, sKoExplanation), (string, sEnName),
               (string, sEnExplanation), (string, sJpName), (string, sJpExplanation),
               (tItemPanelType, tItemPanelType), (string, sBaseCost), (string, sMinimumMaginotCost),
               (string, sMaxMaginotCost), (string, sFluctuationBasCost), (int, iReplacementItemID),
               (tItemCategory, tItemCategory), (tMajorClass, tMajorClass), (tMaterial, tMaterial));

// Row 0 is the version of the prices; raising it discards the prices in older saves.
FARSHORE_TABLE(itemCosetVersion, (string, costVersion), (string, memo));

// The storage entries of a new game.
FARSHORE_TABLE(StartingItem, (int, ID), (int, iItemAmount));

// The reward for buying a licence or a visa; `coin` is a percentage of the price.
FARSHORE_TABLE(itemReward, (int, dia), (int, exp), (int, coin), (tItemPanelType, tItemPanelType));

// The weighted outcomes of a price move, in one block for each scenario.
FARSHORE_TABLE(FluctuationScenario, (tFluctuationScenario, tFluctuationScenario), (string, luck),
               (int, iPercentage), (int, iFluctuationsRate), (tFluctuationScenario, nextCase));

}  // namespace farshore
