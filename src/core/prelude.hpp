#pragma once

// The vocabulary that all of the game is written in.

#include "platform/motion/routine.hpp"
#include "platform/motion/tween.hpp"
#include "platform/support/big_int.hpp"
#include "platform/support/log.hpp"
#include "platform/support/ordered_map.hpp"
#include "platform/ui/element.hpp"
#include "tables/enums.hpp"

namespace farshore {

using namespace platform;

}  // namespace farshore
