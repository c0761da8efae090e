#pragma once

#include "core/prelude.hpp"
#include "kingdom/town_panel/town_captions.hpp"

namespace farshore {

// A sheet that rises over the foot of the town panel, to pick something for a store from. It has no
// backdrop: the store's staff and relics above it can still be changed. It comes back hidden.
Element pickerSheet(Element&& root, TownText title, TownText hint, const Action& onClose,
                    Element content);

}  // namespace farshore
