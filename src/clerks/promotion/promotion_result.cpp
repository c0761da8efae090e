#include "clerks/promotion/promotion_result.hpp"

#include "clerks/clerk_texts.hpp"
#include "clerks/data/clerk_data.hpp"
#include "core/hub/data_manager.hpp"
#include "core/hud/hud_manager.hpp"
#include "core/theme/popup.hpp"

namespace farshore {
namespace {

Element change(Label** before, Label** after) {
  return row({.gap = 8},
             text(before, font::kBody.colored(color::kQuiet).centered()).named("Before").width(128),
             image(glyph("arrowRight")).colored(color::kAct).size(26),
             text(after, font::kHeading.colored(color::kGo).centered()).named("After").width(140));
}

}  // namespace

Element ClerkPromotionResultComponent::build() {
  Scripted<ClerkPromotionResultComponent> self("PromotionResult");
  Side& before = self->before;
  Side& after = self->after;
  Element content = column(
      {.gap = 8},
      row({.gap = 24, .padding = {0, 20, 0, 8}, .justify = Align::Center},
          before.portrait.build(164), image(glyph("arrowRight")).colored(color::kAct).size(48),
          stack({},
                image(loadSprite("Sprite/Card/rays"))
                    .size(370)
                    .floating(Align::Center, Align::Center),
                after.portrait.build(220))),
      text(&self->text_clerName, font::kTitle.centered()).named("Name"),
      particularLine(icon("star"), clerkText(ClerkText::Grade),
                     change(&before.text_grade, &after.text_grade))
          .named("Grade"),
      each(kAbilityCount, [&](int i) {
        return abilityLine(i, change(before.abilities.reference(i), after.abilities.reference(i)));
      }));
  return popup(std::move(self),
               {.title = clerkText(ClerkText::Promoted),
                .color = color::kGo,
                .onClose = self.call(&ClerkPromotionResultComponent::btnClick_Exit)},
               std::move(content));
}

void ClerkPromotionResultComponent::Side::show(int birthID, tClerkGrade grade) const {
  portrait.show(birthID, grade);
  showGradeName(*text_grade, grade);
  abilities.show(hub().clerkData->abilitiesAt(birthID, grade));
}

void ClerkPromotionResultComponent::set_PromotionResult(int characterID) {
  const es_ClerkDataForm& clerk = hub().clerkData->dic_MyClerk.at(characterID);
  text_clerName->setText(hub().clerkData->identityOf(characterID).s_ClerkName);
  before.show(clerk.i_birthID, gradeBelow(clerk.t_ClerkPresentGrade));
  after.show(clerk.i_birthID, clerk.t_ClerkPresentGrade);
}

void ClerkPromotionResultComponent::btnClick_Exit() {
  playEffect(tSoundEffect::btnBack);
  UI_FixedManager::Instance().activeFalse_ClerkPromotionResult();
}

}  // namespace farshore
