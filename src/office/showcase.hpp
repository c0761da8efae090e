#pragma once

#include "core/prelude.hpp"

namespace farshore {

// A prize, large, before a golden sunburst.
Element showcase(Image** prize, const Sprite& sprite = {});

}  // namespace farshore
