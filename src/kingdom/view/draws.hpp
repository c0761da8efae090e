/*
 * Random draws from chance(): an index into a list, one of its elements, or a yes with the given
 * percentage; drawOneOf needs a list that is not empty.
 */
#pragma once

#include <iterator>

#include "core/shortcuts.hpp"

namespace farshore {

template <class List>
int drawIndexOf(const List& list) {
  return chance().range(0, static_cast<int>(std::size(list)));
}

template <class List>
const auto& drawOneOf(const List& list) {
  return list.at(drawIndexOf(list));
}

inline bool drawBelowPercent(int percent) { return chance().range(0, 100) < percent; }

}  // namespace farshore
