/*
 * Builds the node tree of the clerk screen, with a row of tab buttons over a column of pages. A
 * click on a button goes to a method of UiElement_Clerk, which sits on the same node as the
 * screen. `bind` hands each built part to a pointer of the screen, of the tabs or of both, so the
 * order of building matters.
 */
#include "clerks/draw/draw_page.hpp"
#include "clerks/draw/epic_card_page.hpp"
#include "clerks/draw/reveal_page.hpp"
#include "clerks/guide/clerk_guide.hpp"
#include "clerks/list/clerk_list.hpp"
#include "clerks/promotion/auto_promotion_preview.hpp"
#include "clerks/promotion/auto_promotion_result.hpp"
#include "clerks/promotion/promotion_panel.hpp"
#include "clerks/screen/clerk_screen.hpp"
#include "clerks/screen/clerk_tabs.hpp"
#include "core/theme/widgets.hpp"

namespace farshore {
namespace {

// The same for the three pages over the list, so that the list stays put when the tab changes.
constexpr float kPageHeight = 416;

}  // namespace

Element UI_ClerkCategoryManager::build() {
  Scripted<UI_ClerkCategoryManager> self("ClerkScreen");
  auto& tabs = self.node().add<UiElement_Clerk>();
  self->Component_ClerkUiElement = &tabs;
  const auto call = [&tabs](void (UiElement_Clerk::*operation)()) -> Action {
    return std::bind_front(operation, &tabs);
  };

  Element tabBar = row({.gap = 6});
  // `button` and `caption` are addresses of pointers in `tabs`, through which UiElement_Clerk
  // later sets the highlight and the text.
  const auto addTab = [&](std::string name, Node** button, Label** caption, Action open) {
    tabBar.with(
        tab({.name = std::move(name), .label = caption, .onClick = std::move(open)}).bind(button));
  };
  addTab("DrawTab", &tabs.image_btnClerkCategory, &tabs.text_btnClerkCategory,
         call(&UiElement_Clerk::btnClick_active_gachaPage));
  addTab("EpicTab", &tabs.image_btnEpicCardCategory, &tabs.text_btnEpicCard,
         call(&UiElement_Clerk::btnClick_active_EpicCardPage));
  addTab("PromotionTab", &tabs.image_btnPromotionCategory, &tabs.text_btnPromotionCategory,
         call(&UiElement_Clerk::btnClick_active_promotionPage));
  addTab("GuideTab", &tabs.image_btnClerkGuid, &tabs.text_btnClerkGuide,
         call(&UiElement_Clerk::btnClick_active_ClerkGuidePage));

  // The guide and the list both take the height that is left, which works because the tabs never
  // show them together.
  Element pages = column(
      {.gap = 10, .padding = {16, 12, 16, 16}}, std::move(tabBar),
      UiElement_ClerkGachaComponent::build(call(&UiElement_Clerk::btnClick_active_gachaPercentInfo))
          .height(kPageHeight)
          .bind(&self->Component_ClerkGachUielement)
          .bind(&tabs.pannel_ClerkGacha),
      epicGachaComponent::build().height(kPageHeight).bind(&tabs.pannel_EpicCardGacha),
      ClerkPromotionConponent::build(call(&UiElement_Clerk::btnClick_active_promotionConditionInfo))
          .height(kPageHeight)
          .bind(&self->Component_CelrkPromotion)
          .bind(&tabs.pannel_ClerkPromotion),
      Panel_ClerkGuide::build()
          .grow()
          .bind(&self->compoenent_panelClerkGuid)
          .bind(&tabs.pannel_ClerkGuide));
  // Stays a statement of its own: `buildCounter` is called on the draw page, whose pointer the
  // `bind` above has to set first. As one more argument of `column`, it could be evaluated before
  // that.
  pages.with(ClerkScrollViewComponent::build(self->Component_ClerkGachUielement->buildCounter())
                 .grow()
                 .bind(&self->Component_myClerkScrollView)
                 .bind(&tabs.pannel_clerkListScrollView));

  return self.hidden().solid().with(
      std::move(pages), ClerkGachaResultScene::build().bind(&self->Component_GachaResultScene),
      prefab_autoPromotion::build().bind(&tabs.com_AutoPromotionList),
      com_PromotionResult::build().bind(&self->Com_PromotionResult));
}

}  // namespace farshore
