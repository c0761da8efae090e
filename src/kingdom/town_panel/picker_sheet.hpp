#pragma once

#include <string>
#include "core/prelude.hpp"

namespace farshore {

// A sheet that rises over the foot of the town panel, to pick something for a store from. It has no
// backdrop: the store's staff and relics above it can still be changed. It comes back hidden.
Element pickerSheet(Element&& root, std::string title, const Action& onClose, Element content);

}  // namespace farshore
