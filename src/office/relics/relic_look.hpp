#pragma once

#include <string>
#include <string_view>

#include "core/prelude.hpp"

namespace farshore {

// A relic's picture on the lilac plate that marks whatever comes from Farshore.
Element relicFrame(Image** relic);
// What the relic does for a store: one entry for each of its buffs.
std::string relicEffects(int relicID, std::string_view separator);

}  // namespace farshore
