#pragma once

#include "platform/scene/node.hpp"

namespace farshore {

// The developers' scene, which holds the balance simulator.
void buildTestScene(platform::Node& scene);

}  // namespace farshore
