#pragma once

#include <cstdint>

#include "playtest/driver.hpp"

// What the tests that try to break the game have in common.

namespace farshore {

// These tests run a share of their work, unless FARSHORE_FULL_SIZE is set in the environment.
int sized(int share, int fullSize);

// Leaves whatever is open, by taps alone, and comes back to a running day on the sales screen.
// Throws playtest::Failure where a player would be stuck.
void returnToTheDay(playtest::Driver& game);

// Returns to the day and lets it run to its end, which saves the game.
void finishTheDay(playtest::Driver& game);

// Fails the test where the player's records contradict each other.
void expectConsistentRecords();

}  // namespace farshore
