/*
 * Lays out the options panel as three sections in a pop-up: volumes, skip boxes and player id.
 * Controls are bound to the fields of optionPannel, and their callbacks lead to its methods, which
 * read those fields.
 */
#include <functional>

#include "core/pause/option_texts.hpp"
#include "core/pause/options_panel.hpp"
#include "core/theme/popup.hpp"

namespace farshore {
namespace {

// The fixed caption width lets both sliders start at the same place, and the slider takes the rest
// of the row.
Element volumeRow(std::string_view iconName, Label** caption, Element volume) {
  return row({.gap = 12}, image(icon(iconName)), text(caption).width(100), volume.grow());
}

}  // namespace

// The title, the copy button and the note for a missing id get their texts here, once. The other
// labels start without text and wait for set_Localize, so calling that again leaves these three
// unchanged.
Element optionPannel::build() {
  Scripted<optionPannel> self("Options");
  // The callbacks hold this plain pointer, because the local `self` is moved into the pop-up at
  // the end. The component must therefore live as long as its controls.
  optionPannel* panel = &*self;
  Element volumes =
      column({.gap = 12},
             volumeRow("music", &self->text_BGM,
                       slider("Music", std::bind_front(&optionPannel::OnBgmVolChanged, panel))
                           .bind(&self->bgmSlider)),
             volumeRow("sound", &self->text_SoundEffect,
                       slider("Effects", std::bind_front(&optionPannel::OnSeVolChanged, panel))
                           .bind(&self->seSlider)));
  // The callbacks drop the new value they are given, as the toggle methods read it from the bound
  // box.
  Element skips = column({.gap = 12},
                         checkBox("SkipWantedPage", text(&self->text_ThiefInfo),
                                  [panel](bool) { panel->toggle_thiefSkip(); })
                             .bind(&self->checkBox_ThiefInfo),
                         checkBox("SkipDayEnd", text(&self->text_DayEndInfo), [panel](bool) {
                           panel->toggle_dayEndSkip();
                         }).bind(&self->checkBox_DayEndInfo));
  // The id and its note are stacked in one place, and onCreated shows the note only when the id is
  // empty.
  Element playerId = row({.gap = 12},
                         column({}, text(&self->text_userID, font::kCaption),
                                stack({}, text(&self->text_IdIndex).named("PlayerId"),
                                      label(font::kBody, uiText(OptionText::NoPlayerId))
                                          .named("NoPlayerId")
                                          .bind(&self->noIdNote_)))
                             .grow(),
                         textButton({.name = "Copy",
                                     .tone = Tone::Wood,
                                     .text = uiText(OptionText::Copy),
                                     .onClick = self.call(&optionPannel::copy_userID)})
                             .width(130)
                             .bind(&self->copyButton_));

  const auto section = [](Element content) { return inset(content.padding({20, 16})); };
  return popup(std::move(self),
               {.title = uiText(OptionText::Options),
                .onClose = self.call(&optionPannel::exit_optionPanel),
                .window = &self->window_},
               column({.gap = 16}, section(std::move(volumes)), section(std::move(skips)),
                      section(std::move(playerId))));
}

}  // namespace farshore
