#pragma once

#include "core/prelude.hpp"

namespace farshore {

// The kingdoms, and over them the HUD with its screens and pop-ups.
void buildMainScene(Node& scene);

}  // namespace farshore
