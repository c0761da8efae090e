/*
 * Shows a popup that asks for a review and opens the store page if the player agrees. Building it
 * binds the labels and the window node, creation fills in the texts and records that the prompt
 * has appeared, and showing it plays the pop-in. Either answer ends by hiding the popup.
 */
#include "shop/review/review_prompt.hpp"

#include "core/data/player_prefs.hpp"
#include "core/shortcuts.hpp"
#include "core/theme/popup.hpp"
#include "platform/host.hpp"
#include "platform/services/services.hpp"

namespace farshore {
namespace {

// These are text numbers within the alertMessage category. They must stay in step with the text
// table, as nothing here checks them.
constexpr int kTitleText = 25;
constexpr int kQuestionText = 26;
constexpr int kReviewText = 27;
constexpr int kDeclineText = 28;
constexpr float kPopInSeconds = 0.5F;

}  // namespace

Element reviewPopup::build() {
  Scripted<reviewPopup> self("Review");
  // The decline button and the popup's own close control share this action, so both ways of
  // refusing behave alike.
  const Action close = self.call(&reviewPopup::btnClick_Close);
  Element stars = row({.gap = 6, .justify = Align::Center},
                      each(5, [](int) { return image(icon("star")).size(52); }));
  Element question =
      inset(column({.gap = 14, .padding = {14, 24}, .justify = Align::Center}, std::move(stars),
                   text(&self->text_Context, font::kParagraph.centered())));
  Element answers = row(
      {.gap = 14},
      textButton(
          {.name = "Decline", .tone = Tone::Plain, .label = &self->text_Close, .onClick = close})
          .grow(),
      textButton({.name = "Accept",
                  .label = &self->text_LetsReview,
                  .onClick = self.call(&reviewPopup::btnClick_PrivacyPolicyUrl)})
          .grow());
  // The popup writes its window node to Go_Tweening, which onShown later dereferences for the
  // animation.
  return popup(std::move(self),
               {.titleLabel = &self->text_Title, .onClose = close, .window = &self->Go_Tweening},
               column({.gap = 20},
                      row({.gap = 10}, image(screenArt("guide")).size(150, 180), question.grow()),
                      std::move(answers)));
}

void reviewPopup::onCreated() {
  text_Title->setText(uiText(tUiCategory::alertMessage, kTitleText));
  text_Context->setText(uiText(tUiCategory::alertMessage, kQuestionText));
  text_LetsReview->setText(uiText(tUiCategory::alertMessage, kReviewText));
  text_Close->setText(uiText(tUiCategory::alertMessage, kDeclineText));
  // Set on creation and not on an answer, so a player who declines or leaves without choosing
  // still counts as asked.
  playerPrefsManager::Instance().set_PlayerPrefs_Bool(tPlayerPrefs::b_ReviewPopup, true);
}

void reviewPopup::onShown() { popIn(*Go_Tweening, kPopInSeconds); }

// Despite its name, this opens the store page from the settings. The popup hides straight away and
// does not wait for the player to come back.
void reviewPopup::btnClick_PrivacyPolicyUrl() {
  host().services.device().openLink(host().services.settings().links.storePage);
  hide();
}

void reviewPopup::btnClick_Close() { hide(); }

}  // namespace farshore
