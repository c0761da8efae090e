#pragma once

#include "tables/row_view.hpp"

namespace farshore {

// The default of each stored preference.
FARSHORE_TABLE(playerPrefsList, (bool, Randomize), (string, BaseIndex),
               (tPlayerPrefs, tPlayerPrefs), (tOfIndex, tOfIndex));

// The length of each timer, in the unit of its row.
FARSHORE_TABLE(timerList, (int, iTime), (tTimerCategory, tTimerCategory),
               (tCalculTime, tCalculTime));

// Row 0 is the wallet of a new game.
FARSHORE_TABLE(StartingVariableIndex, (int, ItemLicenseLV), (int, RedDia), (int, iFlower),
               (string, GoldCoin));

// A crib of enum members for whoever edits the tables; the game does not read it.
FARSHORE_TABLE(Type, (string, kingdom), (string, activeCheck), (string, goods),
               (string, item_Panel_Type), (string, item_majorClass), (string, item_material),
               (string, item_Category));

}  // namespace farshore
