/*
 * Lays out a warning banner and a recovery pop-up on one canvas and fills them on request. The
 * layout binds its nodes and labels to the component's pointers, which the show methods then use
 * without a check, so the element must be mounted before they are called. The banner goes away by
 * itself, while the pop-up waits for the player.
 */
#include "app/save_notices.hpp"

#include "core/shortcuts.hpp"
#include "core/theme/popup.hpp"
#include "core/view/screen_fitting.hpp"

namespace farshore {
namespace {

constexpr int kCanvasOrder = 100;
constexpr float kBannerSeconds = 6;

// The values run on from 200 to 204 and are the numbers of the texts, so a new entry in the middle
// would shift those after it.
enum NoticeText { kWriteFailed = 200, kRecoveredTitle, kEarlierSave, kUnderstood, kFileReplaced };

std::string notice(NoticeText number) { return uiText(tUiCategory::alertMessage, number); }

}  // namespace

Element SaveNotices::build() {
  Scripted<SaveNotices> self("SaveNotices");
  auto& notices = *self;
  // Reads the pointer when clicked, not now, when the pop-up is not yet bound.
  const Action dismiss = [&notices] { notices.recoveryPopup_->hide(); };
  const TextStyle warning = font::kLight.sized(22).wrapping();

  return designCanvas(std::move(self), kCanvasOrder)
      .with(
          row({.gap = 14, .padding = {18, 12}}, image(icon("warning")).size(48),
              column({}, label(warning, notice(kWriteFailed)),
                     text(&notices.failureCause_, warning.sized(18).colored(color::kGold)))
                  .grow())
              .named("WriteFailure")
              .backed(chrome("outlined"), color::kOrc)
              .width(688)
              .floating(Align::Center, Align::Start, {0, 10})
              .hidden()
              .bind(&notices.failureBanner_),
          popup(Element("Recovery"),
                {.title = notice(kRecoveredTitle), .color = color::kStop, .onClose = dismiss},
                column({.gap = 20}, image(icon("warning")).size(72).centered(),
                       text(&notices.recoveryAccount_, font::kParagraph.centered()),
                       textButton({.name = "Ok", .text = notice(kUnderstood), .onClick = dismiss})))
              .bind(&notices.recoveryPopup_));
}

void SaveNotices::showWriteFailure(const std::string& cause) {
  failureCause_->setText(cause);
  failureBanner_->show();
  // A further failure while the banner is up replaces the cause and starts the full six seconds
  // again.
  bannerSecondsLeft_ = kBannerSeconds;
}

void SaveNotices::showEarlierSaveLoaded() { showRecovery(notice(kEarlierSave)); }

void SaveNotices::showFileReplaced() { showRecovery(notice(kFileReplaced)); }

void SaveNotices::showRecovery(std::string account) {
  recoveryAccount_->setText(std::move(account));
  recoveryPopup_->show();
}

void SaveNotices::onUpdate(float frameTime) {
  // Zero or less means that no banner is being timed. With frames of half a second, the twelfth
  // brings the count to zero and hides it.
  if (bannerSecondsLeft_ <= 0) return;
  bannerSecondsLeft_ -= frameTime;
  if (bannerSecondsLeft_ <= 0) failureBanner_->hide();
}

}  // namespace farshore
