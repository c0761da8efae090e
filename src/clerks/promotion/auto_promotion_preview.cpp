/*
 * Previews the automatic promotion and starts it on confirmation. Each time the popup is shown, it
 * asks the clerk data for the groups to merge and resizes its pool of rows to fit; a row draws the
 * materials, an arrow and the same clerk one grade up. The groups are not kept: confirming calls
 * do_AutoPromotion without arguments and then hides the popup.
 */
#include "clerks/promotion/auto_promotion_preview.hpp"

#include "clerks/clerk_texts.hpp"
#include "clerks/data/clerk_data.hpp"
#include "clerks/promotion/small_clerk_icon.hpp"
#include "core/hub/data_manager.hpp"
#include "core/theme/popup.hpp"
#include "platform/ui/scroll_view.hpp"

namespace farshore {

Element prefab_autoPromotionGroup::build() {
  Scripted<prefab_autoPromotionGroup> self("Group");
  Element line = row({.gap = 6, .padding = {8, 8}, .justify = Align::Center});
  for (int i = 0; i < kLargestGroup; ++i) {
    // A plus goes in ahead of each icon but the first, so the line reads icon 0, plus 0, icon 1,
    // plus 1, icon 2.
    if (i > 0)
      line.with(
          image(glyph("plus")).colored(color::kQuiet).size(20).bind(&self->array_TextPlus[i - 1]));
    line.with(autoPromotionMaterialIcon::build().bind(&self->array_MatterialIcons[i]));
  }
  line.with(image(glyph("arrowRight")).colored(color::kAct).size(32),
            autoPromotionMaterialIcon::build().bind(&self->resultIcon),
            text(&self->text_Grade, font::kBody.sized(22).centered()).named("Grade").width(104));
  return self.with(inset(std::move(line)));
}

void prefab_autoPromotionGroup::set_PromotionGroup(int clerkBirthID, tClerkGrade t_GroupGrade,
                                                   int materialCount) {
  for (int i = 0; i < kLargestGroup; ++i) {
    // Fills the places from the right, next to the arrow. For 2 materials the test is i >= 1: icon
    // 0 and plus 0 are hidden, while icon 1, plus 1 and icon 2 remain. For 3 all are shown.
    const bool used = i >= kLargestGroup - materialCount;
    array_MatterialIcons[i]->setShown(used);
    if (used) array_MatterialIcons[i]->set_Icon(clerkBirthID, t_GroupGrade);
    // The last icon has no plus after it, and the test keeps the index inside the shorter array.
    if (i + 1 < kLargestGroup) array_TextPlus[i]->setShown(used);
  }
  resultIcon->set_Icon(clerkBirthID, gradeAbove(t_GroupGrade));
  showGradeName(*text_Grade, gradeAbove(t_GroupGrade));
}

Element prefab_autoPromotion::build() {
  Scripted<prefab_autoPromotion> self("AutoPromotion");
  Element content =
      column({.gap = 14}, text(&self->text_autoPromotionInfo, font::kParagraph.centered()),
             scrollView(self->list_autoPromotionGroup.attach(column({.gap = 8}),
                                                             prefab_autoPromotionGroup::build))
                 .maxHeight(680),
             emptyNotice(clerkText(ClerkText::NoGroups)).bind(&self->emptyNote),
             textButton({.name = "Confirm",
                         .label = &self->text_btnPromotion,
                         .onClick = self.call(&prefab_autoPromotion::btnClick_doAutoPromotion),
                         .textSize = 28})
                 .size(320, 76)
                 .aligned(Align::Center));
  return popup(std::move(self),
               {.titleLabel = &self->text_Head,
                .color = color::kFarshore,
                .onClose = self.call(&prefab_autoPromotion::btnClick_ExitPannel),
                .width = 688},
               std::move(content));
}

// These texts do not depend on the groups, so they are set once, while the rows and the empty note
// are renewed at each showing.
void prefab_autoPromotion::onCreated() {
  text_Head->setText(clerkText(ClerkText::PreviewTitle));
  text_autoPromotionInfo->setText(clerkText(ClerkText::PreviewText));
  text_btnPromotion->setText(clerkText(ClerkText::Promote));
}

void prefab_autoPromotion::initialize_AutoPromotionList() {
  const ClerkDataComponent& clerks = *hub().clerkData;
  const auto groups = clerks.autoPromotionGroups();
  list_autoPromotionGroup.resize(groups.size());
  for (std::size_t i = 0; i < groups.size(); ++i) {
    // The first clerk stands for the whole group: its birth id and grade are drawn for all the
    // materials, so a group must not be empty.
    const es_ClerkDataForm& main = clerks.dic_MyClerk.at(groups[i].front());
    list_autoPromotionGroup[i].set_PromotionGroup(main.i_birthID, main.t_ClerkPresentGrade,
                                                  static_cast<int>(groups[i].size()));
  }
  emptyNote->setShown(groups.empty());
  // The rows are reused, so the view could otherwise still be scrolled to where the last showing
  // left it.
  list_autoPromotionGroup.list().findInParents<ScrollView>()->scrollToStart();
}

void prefab_autoPromotion::btnClick_ExitPannel() {
  playEffect(tSoundEffect::btnBack);
  hide();
}

void prefab_autoPromotion::btnClick_doAutoPromotion() {
  playEffect(tSoundEffect::promotion);
  hub().clerkData->do_AutoPromotion();
  hide();
}

}  // namespace farshore
