#pragma once

#include "core/prelude.hpp"

namespace farshore {

// Gives the object a new component for each of the fields, in order, and points the field at it.
template <class... Components>
void carry(Node& node, Components*&... fields) {
  ((fields = &node.add<Components>()), ...);
}

}  // namespace farshore
