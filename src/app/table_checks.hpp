#pragma once

namespace farshore {

// Refuses tables that the game cannot play: throws a TableError that names the file, line and
// column at fault. It reads the tables alone, and runs at every launch before anything is written.
void checkEveryTable();

}  // namespace farshore
