/*
 * Builds the widgets of the manual promotion panel and connects the pointers that its methods work
 * through. The panel and its controls are two components on one node, each holding a pointer to
 * the other. The slots and the guide share one stacked area: a reset hides the slots and shows the
 * guide, and picking a main clerk does the reverse.
 */
#include "clerks/clerk_texts.hpp"
#include "clerks/promotion/promotion_panel.hpp"
#include "clerks/promotion/promotion_slot.hpp"
#include "core/theme/widgets.hpp"

namespace farshore {
namespace {

// Numbers start at 0, so the nodes are called Material0 and Material1 in place of the name that
// the slot's own build gives to every slot.
Element materialSlot(int number) {
  Element slot = PromotionClerkIconComponent::build(tPromotionClerkMaterial::subMaterial);
  slot.node().get<PromotionClerkIconComponent>().set_MaterialNum(number);
  return slot.named("Material" + std::to_string(number));
}

}  // namespace

Element ClerkPromotionConponent::build(const Action& showRules) {
  Scripted<ClerkPromotionConponent> self("Promotion");
  auto& controls = self.node().add<UiElement_PromotionClerk>();
  controls.parentComponent_ClerkPromotion = &*self;
  self->uiElement_PromotionClerk = &controls;

  Element slots = row({.gap = 20, .justify = Align::Center},
                      PromotionClerkIconComponent::build(tPromotionClerkMaterial::mainMaterial)
                          .margin({0, 0, 16, 0})
                          .bind(&self->main_ClerkIcon),
                      materialSlot(0).bind(&self->material_ClerkIcon0),
                      materialSlot(1).bind(&self->material_ClerkIcon1));
  // This copies the icon pointers, so it must come after the binds above; earlier, both entries
  // would hold null. The material IDs start at their default of 0.
  self->array_promotionMaterial = {{{self->material_ClerkIcon0}, {self->material_ClerkIcon1}}};
  Element guide = row({.gap = 16, .padding = {16, 0}}, image(screenArt("guide")).size(170, 204),
                      text(&controls.text_promotionGuid, font::kParagraph.sized(26).centered())
                          .named("Hint")
                          .grow())
                      .bind(&controls.guide);
  // The click handlers keep a reference to the controls, which sit on the panel's own node above
  // these buttons.
  Element buttons =
      row({.gap = 10}, glyphButton("Rules", Tone::Plain, "info", showRules, 76),
          textButton({.name = "PromoteAll",
                      .tone = Tone::Farshore,
                      .label = &controls.text_btnAutoPromotion,
                      .onClick = [&controls] { controls.btnClisk_ShowAutoPromotionList(); },
                      .textSize = 26})
              .height(76)
              .grow()
              .bind(&controls.btn_autoPromotion),
          textButton({.name = "Promote",
                      .label = &controls.text_btnPromotion,
                      .onClick = [&controls] { controls.btnClick_DoPromotion(); },
                      .textSize = 26})
              .height(76)
              .grow()
              .bind(&controls.btn_Promotion));

  return self.hidden().with(headedCard(
      color::kElf, label(font::kOutlined.sized(26).centered(), clerkText(ClerkText::Promote)),
      column({.gap = 10}, inset(stack({.padding = 6}, std::move(slots), std::move(guide))).grow(),
             std::move(buttons))));
}

}  // namespace farshore
