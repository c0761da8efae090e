#pragma once

#include "platform/support/ordered_map.hpp"

namespace platform {

// The collection filed under a key, which starts empty the first time the key is met.
template <class K, class Group>
Group& groupOf(OrderedMap<K, Group>& groups, const K& key) {
  Group* group = groups.find(key);
  return group ? *group : groups.add(key, {});
}

}  // namespace platform
