#pragma once

namespace farshore {

// Refuses, with the file, line and column at fault, tables that the economy folder's code cannot
// play. It reads the tables alone, so it can run before anything of the game is built or written.
void checkEconomyTables();

}  // namespace farshore
