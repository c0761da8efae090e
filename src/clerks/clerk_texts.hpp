/*
 * Turns the clerk screens' enums into localized texts, using each enum's value as the number of
 * its text.
 */
#pragma once

#include <string>

#include "core/shortcuts.hpp"

namespace farshore {

// The captions of the clerk screens, by their number. The grades' names are numbers 0 to 9.
enum class ClerkText {
  // Entries without a number count on from the one before, so this block ends at 26 and the next
  // runs from 100 to 109. Inserting an entry renumbers those behind it.
  PickToPromote = 10,
  NobodyToPromote,
  Promote,
  DrawButton,
  DrawTab,
  OpenCards,
  OpenAllCards,
  GuideTab,
  Dormitory,
  EpicCards,
  AutoPromote,
  PreviewTitle,
  PreviewText,
  Promoted,
  Vacancies,
  Vacancy,
  Grade,
  AllTribes = 100,
  NobodyHere,
  RevealTitle,
  Done,
  EpicCardsHint,
  AnyTribe,
  SameClerk,
  SameTribe,
  NoGroups,
  NoVacancies,
};

inline std::string clerkText(ClerkText text) {
  return uiText(tUiCategory::ui1_Clerk, static_cast<int>(text));
}

// Any condition other than sameChatacter reads as the same tribe.
inline std::string conditionName(tPromotionCondition condition) {
  return clerkText(condition == tPromotionCondition::sameChatacter ? ClerkText::SameClerk
                                                                   : ClerkText::SameTribe);
}

inline std::string tribeName(tKingdomTribe tribe) {
  return uiText(tUiCategory::tTribeKingdom, static_cast<int>(tribe));
}

}  // namespace farshore
