/*
 * Gives kingdoms, districts and plots their names, from the texts of the tables or from their
 * numbers.
 */
#include "core/text/place_names.hpp"

#include "core/shortcuts.hpp"

namespace farshore {
namespace {

constexpr int kDistrictWord = 4;  // In ui3_SalesCategory.

}  // namespace

std::string kingdomName(tKingdomTribe tribe) {
  // The texts start at the human tribe as number 0, so they must follow the order of the enum.
  return uiText(tUiCategory::localize_Commun,
                static_cast<int>(tribe) - static_cast<int>(tKingdomTribe::human));
}

std::string districtWord() { return uiText(tUiCategory::ui3_SalesCategory, kDistrictWord); }

std::string districtText(int districtNum) {
  return districtWord() + std::to_string(districtNum + 1);
}

std::string plotLetter(int plot) {
  return {plot >= 0 && plot <= 2 ? static_cast<char>('A' + plot) : 'Z'};
}

// Store 12 leaves 2, which is plot "C".
std::string plotLetterOfStore(int storeID) { return plotLetter(storeID % 10); }

}  // namespace farshore
