#pragma once

#include <array>

#include "tables/enums.hpp"

namespace farshore {

// The goods that a lost article may show, which have a small shadowed picture to lie in the street
// with (GR_Icons::dic_shadowMiniGoods). The launch checks the tables before any picture is loaded.
inline constexpr std::array kFindableGoods{tGoods::dia,
                                           tGoods::epicCommonConnectionCard,
                                           tGoods::epicHumanConnectionCard,
                                           tGoods::epicElfConnectionCard,
                                           tGoods::epicOrcConnectionCard,
                                           tGoods::flower};

// Refuses, with the file, line and column at fault, tables that the kingdom folder's code cannot
// play. It reads the tables alone, so it can run before anything of the game is built or written.
void checkKingdomTables();

}  // namespace farshore
