#pragma once

#include "playtest/headless_game.hpp"

namespace playtest {

// Saves a late game in the profile of `setup`, for the next launch to find: every district, store
// and facility open at its top level, two clerks in every store, days' worth of goods on every
// stand, the last trade licence and a full purse. The tables must be loaded, and no game running.
// With fewer `districts`, only the first so many of each kingdom are built.
void saveBuiltOutGame(const Setup& setup, int districts = 4);

// Gives a function that puts the running game's stock back to what it is now, so that day after day
// can be traded on it.
std::function<void()> rememberStock();

}  // namespace playtest
