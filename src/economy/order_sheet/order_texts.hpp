#pragma once

#include <string>

#include "core/shortcuts.hpp"

namespace farshore {

// The texts of the order sheet, by their numbers in its category.
enum class OrderText {
  BaseCost = 0,
  Amount = 1,
  TrendTitle = 2,
  MarketPrices = 3,
  PopularWith = 4,
  MadeOf = 5,
  PriceTrend = 6,
  Order = 7,
  MarketTitle = 8,
  HumanMarket = 9,
  ElfMarket = 10,
  OrcMarket = 11,
  Back = 12,
  Next = 13,
  CalculatorTitle = 14,
  OrderAmount = 15,
  UnitPrice = 16,
  Total = 17,
  Buy = 18,
  Kind = 19,
  KeepsFor = 20,
  LimitedByStorage = 21,
  LimitedByGold = 22,
  NoRoom = 23,
  NoGold = 24,
  PickMarket = 100,
};

inline std::string orderText(OrderText text) {
  return uiText(tUiCategory::ui_ItemOrderSheet, static_cast<int>(text));
}

}  // namespace farshore
