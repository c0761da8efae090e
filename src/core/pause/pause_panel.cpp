/*
 * Builds the popup of a paused day and handles its two buttons. The resume button and the popup's
 * own close share one action, which plays a sound, calls the sales manager's switch_Pause and
 * hides the panel. The options panel is built along with the popup, so the other button only has
 * to show it. Hiding the pause panel hides the options as well, through onHidden.
 */
#include "core/pause/pause_panel.hpp"

#include "core/pause/option_texts.hpp"
#include "core/pause/options_panel.hpp"
#include "core/theme/popup.hpp"
#include "economy/trading_day/sales_manager.hpp"

namespace farshore {

Element pauseComponent::build() {
  Scripted<pauseComponent> self("PausePanel");
  const Action resume = self.call(&pauseComponent::btnClick_exit_PausePannel);
  Element content =
      column({.gap = 16},
             inset(row({.gap = 12}, image(screenArt("guide")).size(130, 156),
                       label(font::kParagraph.centered(), uiText(OptionText::PausedNote)).grow())),
             textButton({.name = "Resume",
                         .tone = Tone::Go,
                         .text = uiText(OptionText::Resume),
                         .icon = glyph("play"),
                         .onClick = resume,
                         .textSize = 28})
                 .height(84),
             textButton({.name = "OpenOptions",
                         .tone = Tone::Wood,
                         .text = uiText(OptionText::Options),
                         .icon = glyph("gear"),
                         .onClick = self.call(&pauseComponent::btnClick_ActiveOptionPannel)})
                 .height(72));
  // Binds the pointer that btnClick_ActiveOptionPannel and onHidden dereference without a check,
  // so keep it ahead of anything that can show or hide the panel.
  self.with(optionPannel::build().bind(&self->optionPannel));
  return popup(std::move(self),
               {.title = uiText(OptionText::Paused), .onClose = resume, .width = 580},
               std::move(content));
}

void pauseComponent::btnClick_exit_PausePannel() {
  playEffect(tSoundEffect::btnBack);
  UI_SalesCategoryManager::Instance().switch_Pause();
  hide();
}

void pauseComponent::btnClick_ActiveOptionPannel() {
  playEffect(tSoundEffect::btnUiSelect);
  optionPannel->show();
}

}  // namespace farshore
