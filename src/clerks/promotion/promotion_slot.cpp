#include "clerks/promotion/promotion_slot.hpp"

#include "clerks/clerk_texts.hpp"
#include "clerks/data/clerk_data.hpp"
#include "clerks/promotion/promotion_panel.hpp"
#include "core/hub/data_manager.hpp"
#include "core/theme/widgets.hpp"

namespace farshore {
namespace {

constexpr float kMainSize = 176;
constexpr float kMaterialSize = 144;
constexpr float kHintOpacity = 0.5F;

}  // namespace

Element PromotionClerkIconComponent::build(tPromotionClerkMaterial type) {
  Scripted<PromotionClerkIconComponent> self("Main");
  self->set_PromotionClerkMaterialType(type);
  const bool isMain = type == tPromotionClerkMaterial::mainMaterial;
  Element slot = self->portrait.build(isMain ? kMainSize : kMaterialSize)
                     .named("Slot")
                     .onTap(self.call(&PromotionClerkIconComponent::btnClick_reSet_ClerkIcon))
                     .with(picture(&self->image_SameTribeIcon, 80).centered());
  if (!isMain) slot.with(image(glyph("plus")).colored(color::kQuiet).size(28).floating(Align::Start, Align::Center, {-40, 0}));
  return self.hidden().with(
      column({.gap = 4, .align = Align::Center}, std::move(slot),
             text(&self->text_Caption, font::kSmall.centered()).named("Caption").width(kMainSize)));
}

void PromotionClerkIconComponent::set_MainClerkIcon(int clerk_id) {
  const es_ClerkDataForm& clerk = hub().clerkData->dic_MyClerk.at(clerk_id);
  clerkID = clerk_id;
  portrait.show(clerk.i_birthID, clerk.t_ClerkPresentGrade);
  portrait.face->node().alpha = 1;
  image_SameTribeIcon->hide();
  text_Caption->setText(hub().clerkData->identityOf(clerk_id).s_ClerkName);
  text_Caption->setColor(color::kInk);
}

void PromotionClerkIconComponent::set_PromotionClerkIcon_MaterialInfo(int mainClerkID) {
  const es_ClerkDataForm& main = hub().clerkData->dic_MyClerk.at(mainClerkID);
  const auto& rule = hub().clerkData->dic_Clerk_PromotionCondition.at(main.t_ClerkPresentGrade);
  const bool sameClerk = rule.t_PromotionCondition == tPromotionCondition::sameChatacter;
  clerkID.reset();
  portrait.show(main.i_birthID, rule.t_MaterialClerkGrade);
  portrait.face->node().alpha = sameClerk ? kHintOpacity : 0;
  image_SameTribeIcon->setShown(!sameClerk);
  image_SameTribeIcon->setSprite(largeBadgeOf(main.t_kingdomTribe));
  text_Caption->setText(conditionName(rule.t_PromotionCondition));
  text_Caption->setColor(color::kQuiet);
}

void PromotionClerkIconComponent::btnClick_reSet_ClerkIcon() {
  playEffect(tSoundEffect::btnUiSelect);
  if (clerkID) node().findInParents<ClerkPromotionConponent>()->reSet_ClerPromotionPanel_fromScrollView(*clerkID);
}

}  // namespace farshore
