#pragma once

#include "core/shortcuts.hpp"

namespace farshore {

// The texts of the pause and options panels, by their number in the category `option`.
enum class OptionText {
  PlayerId = 0,
  Music = 1,
  Effects = 2,
  Options = 100,
  Paused = 101,
  Resume = 102,
  PausedNote = 103,
  Copy = 104,
  NoPlayerId = 105,
};

inline std::string uiText(OptionText which) {
  return uiText(tUiCategory::option, static_cast<int>(which));
}

}  // namespace farshore
