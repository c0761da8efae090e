/*
 * Builds the ranking panel and forwards its two buttons. The build step creates the labels and
 * stores their addresses in the component, and onStarted then fills them with captions from the
 * ranking texts. The panel holds no ranking data: closing goes to the HUD manager, and the board
 * button goes to the game service manager.
 */
#include "shop/ranking/ranking_panel.hpp"

#include "core/hud/hud_manager.hpp"
#include "core/theme/popup.hpp"
#include "shop/ranking/ranking_texts.hpp"
#include "shop/services/leaderboard_manager.hpp"

namespace farshore {

Element RankingComponent::build() {
  Scripted<RankingComponent> self("Ranking");
  Element board = button(
      "LicenceBoard", Tone::Gold, self.call(&RankingComponent::btnClick_LeaderBoard_LicenseLv),
      row({.gap = 20, .padding = {20, 0}}, image(loadSprite("Sprite/item/11000")),
          text(&self->text_RankBtn0, buttonText(Tone::Gold, 32)).grow(),
          image(glyph("right")).colored(color::kInk)));
  // The invitation gets its text here because no member points to it. The title, button and notice
  // stay empty until onStarted.
  return panelPage(
      std::move(self),
      {.titleLabel = &self->text_Title,
       .color = color::kFarshore,
       .onClose = self.call(&RankingComponent::btnClick_Exit)},
      column({.gap = 28, .padding = {18, 8}, .justify = Align::Center}, image(screenArt("podium")),
             label(font::kParagraph.sized(26).centered(), rankingText(RankingText::Invitation)),
             board.height(148),
             text(&self->text_RankNotice, font::kCaption.centered().wrapping())));
}

// Writes through the pointers bound in build, so it relies on the whole element having been built
// first.
void RankingComponent::onStarted() {
  text_Title->setText(rankingText(RankingText::Title));
  text_RankBtn0->setText(rankingText(RankingText::OpenLicenceBoard));
  text_RankNotice->setText(rankingText(RankingText::Notice));
}

// Closing goes through the same HUD switch instead of hiding the panel here, so the HUD manager
// stays in charge of whether it is shown.
void RankingComponent::btnClick_Exit() { UI_FixedManager::Instance().btnClick_SwitchRanking(); }

void RankingComponent::btnClick_LeaderBoard_LicenseLv() {
  GameServiceManager::Instance().ShowLeaderBoard_TradeLicenseLV();
}

}  // namespace farshore
