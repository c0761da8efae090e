#pragma once

#include "core/prelude.hpp"

namespace farshore {

// A relic's picture on the lilac plate that marks whatever comes from Farshore.
Element relicFrame(Image** relic);

}  // namespace farshore
