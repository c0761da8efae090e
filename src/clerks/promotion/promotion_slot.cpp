/*
 * Draws one slot of the promotion panel, either filled with a clerk or hinting at the material it
 * needs. Both states pass through showClerk, which sets the IDs, the portrait and the badge
 * picture; each then sets opacity, badge visibility, caption and colour itself, because the other
 * state may have left its own values there. A tap on a filled slot is passed to the panel, which
 * does the emptying.
 */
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

// Material portraits are smaller, 144 against 176, but every slot stands in a box of the main
// height, so the captions line up along the row.
Element PromotionClerkIconComponent::build(tPromotionClerkMaterial type) {
  Scripted<PromotionClerkIconComponent> self("Main");
  self->set_PromotionClerkMaterialType(type);
  const bool isMain = type == tPromotionClerkMaterial::mainMaterial;
  Element slot = self->portrait.build(isMain ? kMainSize : kMaterialSize)
                     .named("Slot")
                     .onTap(self.call(&PromotionClerkIconComponent::btnClick_reSet_ClerkIcon))
                     .with(picture(&self->image_SameTribeIcon, 80).centered());
  if (!isMain)
    slot.with(image(glyph("plus"))
                  .colored(color::kQuiet)
                  .size(28)
                  .floating(Align::Start, Align::Center, {-40, 0}));
  return self.hidden().with(
      column({.gap = 4, .align = Align::Center}, stack({}, slot.centered()).height(kMainSize),
             text(&self->text_Caption, font::kSmall.centered()).named("Caption").width(kMainSize)));
}

// The panel is looked up among the parents, so a slot has to sit somewhere beneath one to answer
// taps.
void PromotionClerkIconComponent::onCreated() {
  parentComponent_ClerkPromotion = node().findInParents<ClerkPromotionConponent>();
}

// The grade is passed in because a hint shows the grade that the rule asks for, which need not be
// the clerk's own. The key must be in dic_MyClerk.
void PromotionClerkIconComponent::showClerk(int key, tClerkGrade grade, tKingdomTribe tribe) {
  clerkID = key;
  birthID = hub().clerkData->dic_MyClerk.at(key).i_birthID;
  portrait.show(birthID, grade, tribe);
  image_SameTribeIcon->setSprite(largeBadgeOf(tribe));
}

// Serves filled material slots as well as the main one.
void PromotionClerkIconComponent::set_MainClerkIcon(int clerk_id, tClerkGrade t_clerkGrade,
                                                    tKingdomTribe t_KingdomTribe) {
  isClerkSet = true;
  showClerk(clerk_id, t_clerkGrade, t_KingdomTribe);
  // Undoes the faded or invisible portrait that a hint leaves behind.
  portrait.image_Clerk->node().alpha = 1;
  image_SameTribeIcon->hide();
  text_Caption->setText(hub().clerkData->dic_Clerk_Identity.at(birthID).s_ClerkName);
  text_Caption->setColor(color::kInk);
}

void PromotionClerkIconComponent::set_promotionClerIcon_MaterialPortrait(int ClerkID) {
  const es_ClerkDataForm& clerk = hub().clerkData->dic_MyClerk.at(ClerkID);
  set_MainClerkIcon(ClerkID, clerk.t_ClerkPresentGrade, clerk.t_kingdomTribe);
}

void PromotionClerkIconComponent::set_PromotionClerkIcon_MaterialInfo(
    int clerkID, tPromotionCondition t_promotionCondition, tClerkGrade t_clerkGrade,
    tKingdomTribe t_KingdomTribe) {
  isClerkSet = false;
  // The parameters share names with members here: the condition needs this-> to be stored, and
  // clerkID is stored by showClerk.
  this->t_promotionCondition = t_promotionCondition;
  showClerk(clerkID, t_clerkGrade, t_KingdomTribe);
  showHint();
}

// If the rule wants the same character, the portrait shows at half opacity without a badge. For
// any other condition the portrait is fully transparent and the tribe badge takes its place.
void PromotionClerkIconComponent::showHint() {
  const bool sameClerk = t_promotionCondition == tPromotionCondition::sameChatacter;
  portrait.image_Clerk->node().alpha = sameClerk ? kHintOpacity : 0;
  image_SameTribeIcon->setShown(!sameClerk);
  text_Caption->setText(conditionName(t_promotionCondition));
  text_Caption->setColor(color::kQuiet);
}

void PromotionClerkIconComponent::btnClick_reSet_ClerkIcon() {
  playEffect(tSoundEffect::btnUiSelect);
  // An empty material slot carries the main clerk's ID, so without this return a tap on it would
  // take the main clerk out. The sound plays either way.
  if (!isClerkSet) return;
  const tKingdomTribe tribe = hub().clerkData->dic_Clerk_Identity.at(birthID).t_KingdomTribe;
  parentComponent_ClerkPromotion->reSet_ClerPromotionPanel_fromScrollView(clerkID, tribe);
}

}  // namespace farshore
