#pragma once

#include "tables/row_view.hpp"

namespace farshore {

// The Farshore relics. A buff column holds the name of a tBuff member.
FARSHORE_TABLE(relicInfo, (int, iID), (string, sKoName), (int, flowerCost),
               (string, sKoExplanation), (string, buff0), (float, buffIndex0), (string, buff1),
               (string, buff2), (string, sEnName), (string, sEnExplanation), (string, sJpName),
               (string, sJpExplanation), (tItemPanelType, tItemPanelType), (float, buffIndex1),
               (float, buffIndex2));

// The cards of the myth-relic catalogue.
FARSHORE_TABLE(MythRelicInfo, (int, iID), (string, tItemPanelType), (string, sKoName),
               (string, sKoExplanation), (string, sEnName), (string, sEnExplanation),
               (string, sJpName), (string, sJpExplanation), (string, sBaseCost),
               (tItemCategory, tItemCategory), (tMajorClass, tMajorClass), (tMaterial, tMaterial));

}  // namespace farshore
