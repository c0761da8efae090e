#pragma once

#include <cstdint>

#include "core/prelude.hpp"

namespace farshore {

// One batch of goods in storage.
struct class_StorageItemForm {
  int i_storageID = 0;
  int i_ItemID = 0;
  BigInt bigI_BuyCost;  // Paid for each unit.
  std::uint64_t i_ProductAmount = 0;
  int expirationDate = 0;           // Days left; at 0 it has expired.
  int expirationExtendedCount = 1;  // Extensions left.
};

// How full storage is.
struct class_StorageCount {
  BigInt now_ItemAmount;
  BigInt max_ItemAmount;
};

}  // namespace farshore
