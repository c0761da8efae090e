// The rows of the clerk tables, as the clerk data keeps them for the whole run.
#pragma once

#include <array>
#include <string>

#include "tables/enums.hpp"

namespace farshore {

// A character. Several owned clerks may be the same one.
struct Class_Clerk_Identity_DataForm {
  int i_ID = 0;
  tClerkGrade t_BirthGrade = tClerkGrade::none;
  std::string s_ClerkName;
  tKingdomTribe t_KingdomTribe = tKingdomTribe::commun;
  tClerkGrade t_PromotionMaxGrade = tClerkGrade::none;
  float f_personalitySpeed = 0;
  int i_personalityBuyMaxAmountBuff = 0;
  float f_PersonalityLikeAbilityPercentage = 0;
  float i_PersonalityDiaTip = 0;
};

struct Class_Clerk_GachaDataForm {
  int i_ID = 0;
  int i_GachaPropability = 0;  // The weights of this identity and of all before it.
};

struct Class_Clerk_GradeAblility_DataForm {
  float f_SpeedBuff_Index = 0;
  float f_LikeAblility_Index = 0;
  int i_BaseAdditionBuyAmount = 0;
  float i_BaseDiaTip = 0;
};

struct Class_Clerk_PromotionCondition_DataForm {
  tPromotionCondition t_PromotionCondition = tPromotionCondition::none;
  tClerkGrade t_MaterialClerkGrade = tClerkGrade::none;
  int i_NeedMaterialUnitCount = 0;  // Counts the promoted clerk too.
};

// An owned clerk as a flat list entry. The save file holds es_ClerkDataForm instead.
struct Class_Clerk_SaveList_DataForm {
  int i_DictionaryID = 0;
  int i_birthID = 0;
  tClerkGrade t_ClerkPresentGrade = tClerkGrade::none;
  tKingdomTribe t_kingdomTribe = tKingdomTribe::commun;
};

// What one clerk brings to a store.
struct ClerkAbilities {
  int buyAmount = 0;
  float secondsSaved = 0;
  float likeAbility = 0;
  float diaTip = 0;
};

inline constexpr int kClerkGradeCount = static_cast<int>(tClerkGrade::none);

// The numbers of clerks that the draw page's buttons draw at once.
inline constexpr int kDrawOfOne = 1;
inline constexpr int kDrawOfTen = 10;
inline constexpr std::array kDrawSizes{kDrawOfOne, kDrawOfTen};

constexpr tClerkGrade gradeAbove(tClerkGrade grade) {
  return static_cast<tClerkGrade>(static_cast<int>(grade) - 1);
}
constexpr tClerkGrade gradeBelow(tClerkGrade grade) {
  return static_cast<tClerkGrade>(static_cast<int>(grade) + 1);
}

}  // namespace farshore
