#pragma once

#include "core/data/read_only_data.hpp"
#include "core/prelude.hpp"

namespace farshore {

// The store levels of a district run from 1 to this.
int topStoreLevel(tKingdomTribe tribe, int district);
// Throws for a level that the district does not have.
const Class_StoreLvData& storeLevel(tKingdomTribe tribe, int district, int level);

}  // namespace farshore
