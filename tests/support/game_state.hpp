#pragma once

// Short ways to the state of the running game that many tests read and arrange.

#include "core/data/tuning.hpp"
#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "economy/data/storage_data.hpp"

namespace farshore {

inline StartingVariableDataComponent& wallet() { return *hub().startingVariableIndexData; }
inline StorageDataComponent& storage() { return *hub().storageData; }
inline bool dayRuns() { return Singletone::Instance().isNotPause; }

}  // namespace farshore
