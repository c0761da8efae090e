/*
 * Fills one pop-up from two sources: a clerk that the player has, shown at its present grade, or
 * an entry of the clerk guide, shown at the grade it is born with. Each entry point settles the
 * birth ID and the grade, and showClerk does the rest.
 */
#include "clerks/screen/clerk_info.hpp"

#include "clerks/data/clerk_data.hpp"
#include "core/hub/data_manager.hpp"
#include "core/hud/hud_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/theme/popup.hpp"

namespace farshore {
namespace {

constexpr int kBestGradeText = 0;

}  // namespace

Element Component_ClerkInfo::build() {
  Scripted<Component_ClerkInfo> self("ClerkInfo");
  const TextStyle value = font::kHeading.alignedRight();
  Element content =
      column({.gap = 8}, self->portrait.build(240).aligned(Align::Center),
             text(&self->text_ClerkGrade, font::kTitle.centered()).named("Grade"),
             each(kAbilityCount,
                  [&](int i) {
                    // Row i is tied to entry i of the ability values, so that showClerk can later
                    // write all of them with one call.
                    return abilityLine(i, text(self->abilities.reference(i), value).named("Value"));
                  }),
             particularLine(icon("star"), uiText(tUiCategory::ui1_Clerk_clerkInfo, kBestGradeText),
                            text(&self->text_MaxGradeIndex, value).named("BestGrade")));
  return popup(std::move(self),
               {.titleLabel = &self->text_clerName,
                .onClose = self.call(&Component_ClerkInfo::btnClick_exitClerkInfo),
                .width = 560},
               std::move(content));
}

void Component_ClerkInfo::set_ClerkInfo_InMyClerkList(int clekID) {
  const es_ClerkDataForm& clerk = hub().clerkData->dic_MyClerk.at(clekID);
  showClerk(clerk.i_birthID, clerk.t_ClerkPresentGrade);
}

// Needs no record in dic_MyClerk, so it also works for clerks that the player does not have.
void Component_ClerkInfo::set_ClekInfo_InClerkGuide(int birthID) {
  showClerk(birthID, hub().clerkData->dic_Clerk_Identity.at(birthID).t_BirthGrade);
}

// Name and highest grade come from the identity and are the same by either route; portrait, grade
// and abilities follow the grade passed in. An unknown birth ID makes at() throw before the pop-up
// changes.
void Component_ClerkInfo::showClerk(int birthID, tClerkGrade grade) {
  const ClerkDataComponent& clerks = *hub().clerkData;
  const auto& identity = clerks.dic_Clerk_Identity.at(birthID);
  text_clerName->setText(identity.s_ClerkName);
  portrait.show(birthID, grade);
  showGradeName(*text_ClerkGrade, grade);
  abilities.show(clerks.abilitiesAt(birthID, grade), " ");
  showGradeName(*text_MaxGradeIndex, identity.t_PromotionMaxGrade);
}

void Component_ClerkInfo::btnClick_exitClerkInfo() {
  playEffect(tSoundEffect::btnBack);
  UI_FixedManager::Instance().Off_ClerkInfo();
}

}  // namespace farshore
