#pragma once

#include <string>
#include <vector>

namespace playtest {

// What is wrong with the interface as it is shown now, a line each: text cut off, boxes that spill
// out of their parents, missing glyphs and pictures, unfilled texts, controls too small or off the
// screen. What the player typed is shown as it was typed, so in `playerTexts` a brace or a
// spelt-out line break is no fault.
std::vector<std::string> audit(const std::vector<std::string>& playerTexts = {});

}  // namespace playtest
