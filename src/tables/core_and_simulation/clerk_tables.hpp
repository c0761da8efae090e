#pragma once

#include "tables/row_view.hpp"

namespace farshore {

// The clerk characters, with their draw weights and personal abilities.
FARSHORE_TABLE(ClerkIdentity, (int, ID), (string, KoName), (tClerkGrade, tClerkGrade),
               (tKingdomTribe, tKingdomTribe), (int, probability),
               (tClerkGrade, tClerkMaxPromotionGrade), (float, fPersonalitySpeed),
               (int, iPersonalityBuyMaxAmountBuff), (int, fPersonalLikeAbilityPercentage),
               (float, fPersonalityDiaTip), (float, Grade), (string, EnName), (string, JpName));

// What each grade brings to a store, before the clerk's personal abilities.
FARSHORE_TABLE(ClerkGradeAbility, (int, No), (tClerkGrade, tClerkGrade), (float, fBaseSpeed),
               (float, fBaseLikeability), (int, BaseAdditionBuyAmount), (float, BaseDiaTip));

// What a promotion out of each grade uses up; the count includes the promoted clerk.
FARSHORE_TABLE(ClerkPromotionCondition, (int, No), (tClerkGrade, tClerkGrade),
               (tPromotionCondition, tPromotionCondition), (tClerkGrade, tMaterialClerkGrade),
               (int, iNeedUnitCount));

// The clerks of a new game; row i becomes the clerk with key i.
FARSHORE_TABLE(ClerkSaveList, (int, birthID), (tClerkGrade, tClerkGrade), (bool, bIsWorking),
               (int, iWorkingStoreID));

// A staff list for screenshots; the game does not read it.
FARSHORE_TABLE(ClerkSaveScreenshot, (int, birthID), (bool, bIsWorking), (int, iWorkingStoreID),
               (tClerkGrade, tClerkGrade));

// The diamonds that a draw of `id` clerks costs.
FARSHORE_TABLE(gachaCost, (int, id), (int, diaCost));

// The lines of the odds page. The draw itself goes by the identities' weights.
FARSHORE_TABLE(info_ClerkGachaPercent, (tClerkGrade, tClerkGrade), (float, fPercent));

}  // namespace farshore
