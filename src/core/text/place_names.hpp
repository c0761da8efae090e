#pragma once

// What kingdoms, districts and plots are called, in the chosen language.

#include <string>

#include "tables/enums.hpp"

namespace farshore {

std::string kingdomName(tKingdomTribe tribe);
// The word that stands before a district's number.
std::string districtWord();
// "District 1", for the district numbered 0.
std::string districtText(int districtNum);

// "A", "B" or "C" for plots 0 to 2, and "Z" for any other.
std::string plotLetter(int plot);
// The last digit of a store's id is its plot.
std::string plotLetterOfStore(int storeID);

}  // namespace farshore
