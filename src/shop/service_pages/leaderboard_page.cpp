/*
 * Builds the leaderboard popup with a single entry: the rank is the fixed text 1, the nickname
 * comes from the player's data and the score from the argument. The page is a plain ServicePage,
 * whose only wired behaviour is to close with the answer false.
 */
#include "shop/service_pages/leaderboard_page.hpp"

#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "core/theme/popup.hpp"
#include "shop/ranking/ranking_texts.hpp"
#include "shop/service_pages/service_page.hpp"

namespace farshore {

Element buildLeaderboardPage(std::optional<std::int64_t> best) {
  Scripted<ServicePage> self("Leaderboard");
  Element headings =
      row({.padding = {20, 0}}, label(font::kCaption, rankingText(RankingText::Merchant)).grow(),
          label(font::kCaption, rankingText(RankingText::LicencesEarned)));
  // The test is whether a score is present, not its value, so a score of 0 reads as 0 and a
  // missing one as a dash.
  Element entry =
      row({.gap = 14, .padding = {20, 16}}, image(icon("rank")).size(56), label(font::kTitle, "1"),
          label(font::kHeading, hub().startingVariableIndexData->NickName).named("Nickname").grow(),
          label(font::kTitle, best ? std::to_string(*best) : "-").named("Score"))
          .backed(chrome("outlined"), color::kGold);
  return popup(std::move(self),
               {.title = rankingText(RankingText::LicenceBoard),
                .color = color::kFarshore,
                .onClose = self.call(&ServicePage::close, false),
                .layer = Layer::Service},
               column({.gap = 12}, image(screenArt("podium")).height(300), std::move(headings),
                      std::move(entry),
                      label(font::kCaption.centered().wrapping(),
                            rankingText(RankingText::ThisDeviceOnly))));
}

}  // namespace farshore
