/*
 * Supplies the grade header, the tribe filter and the icon grid for lists of clerks. The filter
 * holds no choice of its own beyond the tone of its buttons: a click passes the tribe's number to
 * the list above it in the tree, then recolours the buttons and plays a sound. Number 0 means all
 * tribes, both as a button's place and as the list's filter value.
 */
#include "clerks/list/list_parts.hpp"

#include "clerks/clerk_portrait.hpp"
#include "clerks/clerk_texts.hpp"
#include "clerks/list/clerk_list.hpp"
#include "core/theme/widgets.hpp"

namespace farshore {

Element UiElemnet_GradeBoundary::build() {
  Scripted<UiElemnet_GradeBoundary> self("Header");
  return self.with(
      row({.gap = 8}, picture(&self->image_Emblem, 34), text(&self->text_Grade), rule().grow()));
}

void UiElemnet_GradeBoundary::set_Grade(tClerkGrade t_clerGrade) {
  node().setName(enumName(t_clerGrade) + "Header");
  image_Emblem->setSprite(emblemOf(t_clerGrade));
  showGradeName(*text_Grade, t_clerGrade);
}

Element UiElement_CelerkScorllView::build() {
  Scripted<UiElement_CelerkScorllView> self("Filter");
  Element bar =
      row({.gap = 6},
          textButton({.name = "All",
                      .text = clerkText(ClerkText::AllTribes),
                      .onClick = self.call(&UiElement_CelerkScorllView::btnClick_showWholeKingdom)})
              .size(104, 60)
              .bind(&self->buttons[0]));
  for (const auto tribe : kKingdoms) {
    // Serves as the button's place and as the filter value sent on a click. It has to be 1 to 3,
    // since 0 is the button for all tribes and at throws beyond the four places.
    const int number = static_cast<int>(tribe);
    bar.with(button(enumName(tribe), Tone::Plain,
                    self.call(&UiElement_CelerkScorllView::btnClick_showSpecipicKingdom, number),
                    image(largeBadgeOf(tribe)).size(42).centered())
                 .size(88, 60)
                 .bind(&self->buttons.at(number)));
  }
  return self.with(std::move(bar));
}

void UiElement_CelerkScorllView::onCreated() {
  // Looked up through the tree, so the filter works only when built somewhere inside the my-clerk
  // list.
  parentComponent_MyClerkPage = node().findInParents<ClerkScrollViewComponent>();
  // Matches the list's own starting filter, so only the buttons need setting and the list is not
  // called.
  select(0);
}

void UiElement_CelerkScorllView::select(int choice) {
  for (Node* button : buttons)
    setTone(*button, button == buttons.at(choice) ? Tone::Gold : Tone::Plain);
}

void UiElement_CelerkScorllView::btnClick_showWholeKingdom() {
  parentComponent_MyClerkPage->set_showWholeCategoryKingdomClerk();
  select(0);
  playEffect(tSoundEffect::btnMiniCategory);
}

void UiElement_CelerkScorllView::btnClick_showSpecipicKingdom(int tKingdomTribeEnumNum) {
  parentComponent_MyClerkPage->set_showSpecipicCategoryKingdomClerk(tKingdomTribeEnumNum);
  select(tKingdomTribeEnumNum);
  playEffect(tSoundEffect::btnMiniCategory);
}

Element iconGroup(int columns) { return grid(columns, {.gap = 10, .align = Align::Center}); }

}  // namespace farshore
