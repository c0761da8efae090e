/*
 * Builds the element trees of a news row, the news list and the ticker. Each build makes the
 * component, ties its label, image and node pointers to the widgets, and leaves the texts for the
 * component to set later.
 */
#include "core/theme/widgets.hpp"
#include "office/dormant_news/news_list.hpp"
#include "office/dormant_news/news_ticker.hpp"

namespace farshore {

Element newSlot::build() {
  Scripted<newSlot> self("Story");
  return self.with(inset(row({.gap = 12}, picture(&self->image_Trbe, 48),
                             column({}, text(&self->text_Date, font::kCaption).named("Date"),
                                    text(&self->text_NewsContent, font::kParagraph).named("Text"))
                                 .grow())));
}

Element newsComponent::build() {
  Scripted<newsComponent> self("News");
  // The list mounts a row for each record through this function, so it has to be set before the
  // first rows are added.
  self->prefab_newsSlot = &newSlot::build;
  Element stories = scrollView(column({.gap = 8}).bind(&self->transform_ScrollContent));
  return self.with(headedCard(color::kWood,
                              text(&self->text_title, font::kLight.centered()).named("Title"),
                              stack({}, std::move(stories))));
}

Element farshoreNews::build() {
  Scripted<farshoreNews> self("Ticker");
  // With a pivot y of 0, that edge stays in place while the ticker's height folds.
  return self.hidden()
      .floating(Align::Stretch, Align::Start)
      .pivot({0.5F, 0})
      .with(headedCard(
          color::kWood, text(&self->Text_NewsTitle, font::kLight.centered()).named("Title"),
          stack({}, text(&self->Text_NewsContent, font::kSmall.wrapping()).named("Text"))));
}

}  // namespace farshore
