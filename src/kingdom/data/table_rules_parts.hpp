// The parts of checkKingdomTables, and what the later ones learn from the earlier ones.
#pragma once

#include <map>
#include <vector>

#include "tables/enums.hpp"

namespace farshore {

// By kingdom and district, from StoreLv: the highest store level.
using StoreLevels = std::map<tKingdomTribe, std::vector<int>>;
// By kingdom, from KindomOpen: how many districts it has.
using Districts = std::map<tKingdomTribe, int>;

// PropData and PropSaveLv.
void checkFacilities(const Districts& districts, const StoreLevels& levels);
// lostArticle and thiefReward.
void checkStreetFinds();

}  // namespace farshore
