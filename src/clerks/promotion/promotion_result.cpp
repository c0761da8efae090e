/*
 * Sets a clerk's grade, portrait and abilities before a promotion beside those after it. The old
 * values are not stored anywhere: the clerk's record is read once, its present grade is taken as
 * the new one, and the old side is worked out from the grade below. The pop-up must therefore be
 * filled after the promotion has been written to the record.
 */
#include "clerks/promotion/promotion_result.hpp"

#include "clerks/clerk_texts.hpp"
#include "clerks/data/clerk_data.hpp"
#include "core/hub/data_manager.hpp"
#include "core/hud/hud_manager.hpp"
#include "core/theme/popup.hpp"

namespace farshore {
namespace {

// Takes the addresses of the label pointers, because the labels are only made here and the
// pointers are filled in for set_PromotionResult to use later.
Element change(Label** before, Label** after) {
  return row({.gap = 8},
             text(before, font::kBody.colored(color::kQuiet).centered()).named("Before").width(128),
             image(glyph("arrowRight")).colored(color::kAct).size(26),
             text(after, font::kHeading.colored(color::kGo).centered()).named("After").width(140));
}

}  // namespace

Element ClerkPromotionResultComponent::build() {
  Scripted<ClerkPromotionResultComponent> self("PromotionResult");
  // Ability rows 0 to 3 follow the same order as the label lists in set_PromotionResult. Changing
  // the order in one place only would put values beside the wrong ability.
  Element content = column(
      {.gap = 8},
      row({.gap = 24, .padding = {0, 20, 0, 8}, .justify = Align::Center},
          self->portraitBefore.build(164), image(glyph("arrowRight")).colored(color::kAct).size(48),
          stack({},
                image(loadSprite("Sprite/Card/rays"))
                    .size(370)
                    .floating(Align::Center, Align::Center),
                self->portraitAfter.build(220))),
      text(&self->text_clerName, font::kTitle.centered()).named("Name"),
      particularLine(icon("star"), clerkText(ClerkText::Grade),
                     change(&self->text_grade_befor, &self->text_grade_after))
          .named("Grade"),
      abilityLine(0,
                  change(&self->text_SalesProductIndex_befor, &self->text_SalesProductIndex_after)),
      abilityLine(
          1, change(&self->text_SalesTimeMinusIndex_befor, &self->text_SalesTimeMinusIndex_after)),
      abilityLine(2, change(&self->text_Cool_befor, &self->text_Cool_after)),
      abilityLine(3, change(&self->text_DiatipIndex_befor, &self->text_DiatipIndex_after)));
  return popup(std::move(self),
               {.titleLabel = &self->text_PromotionResult,
                .color = color::kGo,
                .onClose = self.call(&ClerkPromotionResultComponent::btnClick_Exit)},
               std::move(content));
}

// The title is the same for every clerk, so it is set once and not with each result.
void ClerkPromotionResultComponent::onCreated() {
  text_PromotionResult->setText(clerkText(ClerkText::Promoted));
}

// The ID must be a key of dic_MyClerk, or at() throws before any label changes.
void ClerkPromotionResultComponent::set_PromotionResult(int characterID) {
  const es_ClerkDataForm& clerk = hub().clerkData->dic_MyClerk.at(characterID);
  text_clerName->setText(hub().clerkData->identityOf(characterID).s_ClerkName);
  // Both sides run through the same steps with the same birth ID, so they differ by grade alone.
  // Abilities are looked up for the grade passed in and not read from the record.
  const auto showSide = [&](tClerkGrade grade, const ClerkPortrait& portrait, Label& gradeName,
                            const AbilityValues& values) {
    portrait.show(clerk.i_birthID, grade);
    showGradeName(gradeName, grade);
    values.show(hub().clerkData->abilitiesAt(clerk.i_birthID, grade));
  };
  showSide(gradeBelow(clerk.t_ClerkPresentGrade), portraitBefore, *text_grade_befor,
           {text_SalesProductIndex_befor, text_SalesTimeMinusIndex_befor, text_Cool_befor,
            text_DiatipIndex_befor});
  showSide(clerk.t_ClerkPresentGrade, portraitAfter, *text_grade_after,
           {text_SalesProductIndex_after, text_SalesTimeMinusIndex_after, text_Cool_after,
            text_DiatipIndex_after});
}

// Closing goes through the manager of the fixed interface instead of hiding the component
// directly.
void ClerkPromotionResultComponent::btnClick_Exit() {
  playEffect(tSoundEffect::btnBack);
  UI_FixedManager::Instance().activeFalse_ClerkPromotionResult();
}

}  // namespace farshore
