#pragma once

// The main screens, by the number of their button in the bottom bar.
namespace farshore::screen {

inline constexpr int kClerks = 0;
inline constexpr int kWholesale = 1;
inline constexpr int kSales = 2;
inline constexpr int kOffice = 3;
inline constexpr int kShop = 4;
inline constexpr int kCount = 5;

}  // namespace farshore::screen
