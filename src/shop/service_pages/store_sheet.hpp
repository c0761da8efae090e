#pragma once

#include "core/prelude.hpp"
#include "platform/services/store.hpp"

namespace farshore {

// A service page that shows a pack with its price, and answers whether the player buys it.
Element buildStoreSheet(const Product& product);

}  // namespace farshore
