#pragma once

// Pieces of layout that the office's tabs share.

#include <string_view>

#include "core/theme/widgets.hpp"

namespace farshore {

// An icon and a title in light letters, for a strip of wood or colour. More may be added after it.
inline Element officeHeading(std::string_view iconName, Label** title) {
  return row({.gap = 10}, image(icon(iconName)).size(36),
             text(title, font::kLight.sized(26)).named("Title").grow());
}

}  // namespace farshore
