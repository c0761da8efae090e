#pragma once

#include <cstdint>
#include <optional>

#include "core/prelude.hpp"

namespace farshore {

// A service page with the best trade licence score that this profile has reported.
Element buildLeaderboardPage(std::optional<std::int64_t> best);

}  // namespace farshore
