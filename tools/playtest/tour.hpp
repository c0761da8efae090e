#pragma once

#include "playtest/driver.hpp"

namespace playtest {

// From the free sales screen of a built-out game, opens every screen, tab, panel and district and
// the large pop-ups, stays a second on each, and comes back.
void visitEveryScreen(Driver& game);

}  // namespace playtest
