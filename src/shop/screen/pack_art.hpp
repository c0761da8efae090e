#pragma once

#include "shop/data/shop_data.hpp"

namespace farshore {

// A picture for a pack as a whole, after its first goods. More diamonds make a grander hoard.
Sprite packArt(const inAppDataComponent::Pack& pack);

}  // namespace farshore
