#pragma once

#include <string>
#include "core/prelude.hpp"
#include "core/shortcuts.hpp"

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
  Level = 105,
};

inline std::string townText(TownText text) {
  return uiText(tUiCategory::ui_KingdomInfo, static_cast<int>(text));
}
inline std::string storeWord() { return uiText(tUiCategory::localize_Commun, 4); }
inline std::string secondsUnit() { return uiText(tUiCategory::localize_Commun, 5); }

// "A", "B" or "C" for plots 0 to 2.
inline std::string plotLetter(int plot) { return {static_cast<char>('A' + plot)}; }

}  // namespace farshore
