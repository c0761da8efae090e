/*
 * Looks up a district's store levels in the read-only data, where level 1 stands at index 0.
 */
#include "kingdom/data/store_levels.hpp"

#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"

namespace farshore {

namespace {

const std::vector<Class_StoreLvData>& levelsOf(tKingdomTribe tribe, int district) {
  return hub().readOnlyData->dic_StoreLv.at(tribe).at(district);
}

}  // namespace

int topStoreLevel(tKingdomTribe tribe, int district) {
  return static_cast<int>(levelsOf(tribe, district).size());
}

const Class_StoreLvData& storeLevel(tKingdomTribe tribe, int district, int level) {
  // Level 0 gives -1, which turns into a huge unsigned index, so at throws for it too.
  return levelsOf(tribe, district).at(level - 1);
}

}  // namespace farshore
