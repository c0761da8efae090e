#pragma once

namespace farshore {

// Refuses, with the file, line and column at fault, tables that the core folder's code cannot play.
// It reads the tables alone, so it can run before anything of the game is built or written.
void checkCoreTables();

// The trade licence level that buying every licence of ItemInfo.tsv leads to.
int highestTradeLicenceLevel();

}  // namespace farshore
