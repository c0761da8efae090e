#pragma once

#include "playtest/autoplay/diary.hpp"
#include "playtest/autoplay/hands.hpp"

// What the player does, a file for each group. A habit starts and ends with no pop-up open, on
// whichever main screen it needed, and touches nothing when there is nothing to do.
namespace playtest::autoplay {

// Trading.
void disposeOfExpiredGoods(Hands& hands);
// Puts the goods with the best margin on the market's stand, ordering them if need be.
void stockStand(Hands& hands, Diary& diary, farshore::tKingdomTribe market);

// Investing: buys the licence, visa, store, level or facility that is best worth its gold, if the
// gold is there, and says whether it did. While saving up, a small treat may take its place.
bool invest(Hands& hands, Diary& diary, bool mayTreat);

// Staffing.
void recruitClerks(Hands& hands, Diary& diary);
void fillPosts(Hands& hands);

// Relics.
void furnishStores(Hands& hands);

// Errands.
void collectGifts(Hands& hands);
void visitOffice(Hands& hands);

}  // namespace playtest::autoplay
