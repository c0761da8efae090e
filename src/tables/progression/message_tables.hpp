#pragma once

#include "tables/row_view.hpp"

namespace farshore {

// The post box's notices. Saves know them by position, so new ones go at the end.
FARSHORE_TABLE(Notice, (int, no), (bool, bReadForVersion), (string, sVersionNum),
               (bool, bReadCheck), (bool, bExclamation), (bool, bIsReward),
               (tInAppGoodsCategory, tGoods), (int, iGoodsAmount), (string, sKoSendFrom),
               (string, sEnSendFrom), (string, sJpSendFrom), (string, sKo), (string, sEn),
               (string, sJp));

// Whether each information page starts out as read.
FARSHORE_TABLE(infomationCheck, (int, no), (string, sExplanation), (bool, bIsRead));

// The pages of the first-visit tutorials; "@" parts a page's text among its labels.
FARSHORE_TABLE(tutorialCehck, (int, Count), (string, ko), (string, en), (string, jp),
               (tUiCategory, preReadTutorial), (tUiCategory, tUiCategory));

// Story lines that move prices; play never starts one. Lists are separated by commas.
FARSHORE_TABLE(StoryEvent, (int, iLicenseLv), (string, storyID), (string, koStory),
               (int, turnCount), (int, fSmallUpPercentage), (int, fBigUpPercentage),
               (int, fSmallDownPercentage), (int, fBigDownPercentage), (string, en), (string, jp),
               (string, asDistractor), (string, SmallUpItemID), (string, BigUpItemID),
               (string, SmallDownItemID), (string, BigDownItemID), (tStoryType, tStoryType));

}  // namespace farshore
