#pragma once

#include <string>
#include "core/prelude.hpp"
#include "core/shortcuts.hpp"
#include "core/theme/palette.hpp"

namespace farshore {

// The texts of the town panel and its lists, by their number in the category `ui_KingdomInfo`.
enum class TownText {
  BuyAmount = 0,
  LikeAbility = 1,
  NewStore = 2,
  SaleTime = 3,
  Tip = 4,
  Staff = 5,
  Hire = 100,
  Dismiss = 101,
  ChooseClerk = 102,
  ChooseRelic = 103,
  NoRelicsOwned = 104,
  HireHint = 105,
  RelicHint = 106,
  FacilityHint = 107,
  BuyAmountHint = 108,
  SaleTimeHint = 109,
  LikeAbilityHint = 110,
  TipHint = 111,
};

inline std::string townText(TownText text) {
  return uiText(tUiCategory::ui_KingdomInfo, static_cast<int>(text));
}
// The word for a store, with the blank that its language puts before a letter.
inline std::string storePrefix() { return uiText(tUiCategory::localize_Commun, 4); }
inline std::string storeWord() {
  const std::string prefix = storePrefix();
  return prefix.substr(0, prefix.find_last_not_of(' ') + 1);
}
inline std::string secondsUnit() { return uiText(tUiCategory::localize_Commun, 5); }

// A line of small print that explains what stands above it.
inline Element townHint(TownText text) { return label(font::kCaption.sized(18), townText(text)); }

}  // namespace farshore
