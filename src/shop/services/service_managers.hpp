#pragma once

#include "core/prelude.hpp"

namespace farshore {

// Adds every manager of an outside service to the title scene, each on an object that outlives it:
// purchases, ads, analytics, leaderboard, backend, the services' pages, and the launch checks with
// the save-data loader. Call it last, since the launch checks may load the saves once created.
void addServiceManagers(Node& scene);

}  // namespace farshore
