#pragma once

#include "core/prelude.hpp"

namespace farshore {

// The title screen, with every manager that lasts for the whole run.
void buildTitleScene(Node& scene);

}  // namespace farshore
