#pragma once

#include "tables/row_view.hpp"

namespace farshore {

// The office's research; an entry's row position picks its picture.
FARSHORE_TABLE(ResearchEntryBase, (int, ID), (string, sKoResearchTitle), (string, koMemo),
               (int, iNowLV), (float, fStartIndex), (float, fLvBuffIndex), (string, En),
               (string, EnMemo), (string, Jp), (string, JpMemo),
               (tGoods, tAutoRewardConnectedGoods), (tCalculProgress, tBuffStyle),
               (tGoods, tGoods));

// The goods that the office banks, and the unit of time in which each accrues.
FARSHORE_TABLE(autoReward, (bool, bIsLimit), (int, iUsingUnit), (tGoods, IdTMiningGoods),
               (tCalculTime, tCalculTime));

// Row 0 prices research: the base, times the coefficient once for each level.
FARSHORE_TABLE(expFomularVariable, (int, iExpBase), (float, fCoefficient));

// The long quests, sorted by the group in which they open.
FARSHORE_TABLE(LongQuest, (int, iID), (string, koName), (bool, bAlwaysActive), (int, iActiveOrder),
               (bool, bTitleIndexABC), (bool, bQuestIndexAccumulate),
               (int, baseAccumulateQuestIndex), (int, startGoalIndex), (int, endGoalIndex),
               (int, accumulateIndex), (int, rewardIndex), (string, EnName), (string, JpName),
               (tQuestStyle, tQuestStyle), (tCalculProgress, tCalculProgress), (tGoods, tGoods));

// Daily quests; the game does not read them.
FARSHORE_TABLE(OneDayQuest, (int, iID), (string, koName), (bool, bQuestIndexAccumulate),
               (int, baseAccumulateQuestIndex), (int, startGoalIndex), (int, endGoalIndex),
               (int, accumulateIndex), (int, rewardIndex), (string, EnName), (string, JpName),
               (tQuestStyle, tQuestStyle), (tCalculProgress, tCalculProgress), (tGoods, tGoods));

}  // namespace farshore
