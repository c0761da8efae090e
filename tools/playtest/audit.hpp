#pragma once

#include <string>
#include <vector>

namespace playtest {

// What is wrong with the interface as it is shown now, a line each: text cut off, boxes that spill
// out of their parents, missing glyphs and pictures, unfilled texts, controls too small or off the
// screen.
std::vector<std::string> audit();

}  // namespace playtest
