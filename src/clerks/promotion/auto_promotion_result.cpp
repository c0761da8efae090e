/*
 * Shows the outcome of an automatic promotion: a grid of the new clerks, and below it a line for
 * each retired clerk and the store concerned. set_PromotionResult takes both lists from the caller
 * and resizes two pools to fit, so icons and lines are filled anew at each call. A line gets its
 * words from the store's record and the clerk's identity.
 */
#include "clerks/promotion/auto_promotion_result.hpp"

#include "clerks/clerk_texts.hpp"
#include "clerks/data/clerk_data.hpp"
#include "core/hub/data_manager.hpp"
#include "core/text/place_names.hpp"
#include "core/text/string_ex.hpp"
#include "core/theme/popup.hpp"
#include "kingdom/data/store_data.hpp"
#include "platform/ui/scroll_view.hpp"

namespace farshore {
namespace {

// Takes the address of the caller's label member, because the heading's text is set later, in
// onCreated.
Element section(Label** heading, Element list, float maxHeight) {
  return column({.gap = 6}, row({.gap = 10}, text(heading, font::kBody), rule().grow()),
                inset(stack({.padding = 4}, scrollView(list.padding(8)).maxHeight(maxHeight))));
}

}  // namespace

Element prefab_RetiredText::build() {
  Scripted<prefab_RetiredText> self("Vacancy");
  return self.with(row({.gap = 8}, image(icon("store")).size(36),
                       text(&self->text_retiredContext, font::kParagraph).named("Text").grow()));
}

std::string prefab_RetiredText::check_ABC(int storeID) { return plotLetterOfStore(storeID); }

void prefab_RetiredText::set_Text(int characterID, int storeID) {
  const auto& store = hub().storeDataComponent->dic_myStoreData.at(storeID);
  // The district is stored from 0 and shown from 1, so a stored 2 reads as 3. The name comes from
  // the identities by birth id, so the clerk need not be owned any more.
  text_retiredContext->setText(StringEx::Format(
      clerkText(ClerkText::Vacancy), tribeName(store.t_KingdomTribe), store.districtNum + 1,
      check_ABC(storeID), hub().clerkData->dic_Clerk_Identity.at(characterID).s_ClerkName));
}

Element com_PromotionResult::build() {
  Scripted<com_PromotionResult> self("AutoPromotionResult");
  Element icons = self->list_PromotionIcon.attach(grid(5, {.gap = 8, .align = Align::Center}),
                                                  autoPromotionMaterialIcon::build);
  // The note shares the column with the pooled lines but is not one of them, so it is switched
  // separately.
  Element lines =
      self->list_RetiredText.attach(column({.gap = 6}), prefab_RetiredText::build)
          .with(label(font::kCaption.sized(22).centered(), clerkText(ClerkText::NoVacancies))
                    .bind(&self->noVacancies));
  return popup(std::move(self),
               {.titleLabel = &self->text_Title,
                .color = color::kGo,
                .onClose = self.call(&com_PromotionResult::btnClick_OffPannel)},
               column({.gap = 16}, section(&self->text_miniTitle1, std::move(icons), 490),
                      section(&self->text_miniTitle2, std::move(lines), 250)));
}

void com_PromotionResult::onCreated() {
  text_Title->setText(clerkText(ClerkText::Promoted));
  text_miniTitle1->setText(clerkText(ClerkText::Promoted));
  text_miniTitle2->setText(clerkText(ClerkText::Vacancies));
}

void com_PromotionResult::set_PromotionResult(
    const std::vector<int>& list_NewClerk,
    const std::vector<class_returnRetiredClerk>& list_RetiredClerk) {
  list_PromotionIcon.resize(list_NewClerk.size());
  for (std::size_t i = 0; i < list_NewClerk.size(); ++i) {
    // Looks the new keys up among the owned clerks, so the promotion must have stored them before
    // this is called.
    const es_ClerkDataForm& clerk = hub().clerkData->dic_MyClerk.at(list_NewClerk[i]);
    list_PromotionIcon[i].set_Icon(clerk.i_birthID, clerk.t_ClerkPresentGrade);
  }
  list_RetiredText.resize(list_RetiredClerk.size());
  for (std::size_t i = 0; i < list_RetiredClerk.size(); ++i) {
    list_RetiredText[i].set_Text(list_RetiredClerk[i].retiredBirthID, list_RetiredClerk[i].storeID);
  }
  // With three new clerks and none retired, the grid has three icons and this note takes the place
  // of the lines.
  noVacancies->setShown(list_RetiredClerk.empty());
  // Each section has a scroll view of its own, so both have to be sent back to the start.
  for (const Node* list : {&list_PromotionIcon.list(), &list_RetiredText.list()})
    list->findInParents<ScrollView>()->scrollToStart();
}

}  // namespace farshore
