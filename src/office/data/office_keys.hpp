#pragma once

// The goods that the office's tables may name: those by which it keeps its banks and research
// (its tables give each of them one row, and a save names no other), and those that a quest may
// show beside its reward.

#include <algorithm>
#include <array>

#include "tables/enums.hpp"

namespace farshore::office {

// Far beyond any play. Research prices and quest goals are powers of the level, so a wild level
// in a save would stall the launch.
inline constexpr int kHighestLevel = 100'000;

// The idle timer, and the goods that its collections pay and that draws and research spend.
inline constexpr std::array kBankedGoods{tGoods::accumulateTime,
                                         tGoods::dia,
                                         tGoods::exp,
                                         tGoods::epicCommonConnectionCard,
                                         tGoods::epicHumanConnectionCard,
                                         tGoods::epicElfConnectionCard,
                                         tGoods::epicOrcConnectionCard};

// The yield of each bank (the timer's cap for the timer), the storage and the dormitory.
inline constexpr std::array kResearchedGoods{tGoods::storage,
                                             tGoods::dormitory,
                                             tGoods::accumulateTime,
                                             tGoods::dia,
                                             tGoods::exp,
                                             tGoods::epicCommonConnectionCard,
                                             tGoods::epicHumanConnectionCard,
                                             tGoods::epicElfConnectionCard,
                                             tGoods::epicOrcConnectionCard};

// The goods with a large picture, which a quest may show beside its reward. The claim pays
// diamonds whatever it shows (GR_Icons::dic_bigGoods holds the pictures).
inline constexpr std::array kQuestRewardIcons{tGoods::coin,
                                              tGoods::dia,
                                              tGoods::exp,
                                              tGoods::epicCommonConnectionCard,
                                              tGoods::epicHumanConnectionCard,
                                              tGoods::epicElfConnectionCard,
                                              tGoods::epicOrcConnectionCard,
                                              tGoods::flower};

template <std::size_t Count>
constexpr bool isAmong(const std::array<tGoods, Count>& goods, tGoods one) {
  return std::ranges::find(goods, one) != goods.end();
}

}  // namespace farshore::office
