/*
 * Builds the sales screen: the manager and its view sit on one node, and the stands, the exit
 * panel, the thief's balloon and the two pages hang below it. Binding stores each child's pointer
 * in the manager or the view, whose methods use them without a null check, so the tree must be
 * complete before they run.
 */
#include "core/shortcuts.hpp"
#include "core/theme/widgets.hpp"
#include "economy/stands/display_stands.hpp"
#include "economy/trading_day/day_end_page.hpp"
#include "economy/trading_day/sales_manager.hpp"
#include "economy/trading_day/sales_view.hpp"
#include "kingdom/balloons/goods_balloon.hpp"
#include "kingdom/thief/thief_wanted_page.hpp"

namespace farshore {
namespace {

constexpr int kPickAStand = 100;

}  // namespace

// Nothing here is solid but the cards, so that taps reach the kingdoms behind.
Element UI_SalesCategoryManager::build() {
  Scripted<UI_SalesCategoryManager> self("Sales");
  // Added before the children, because buildExitPanel() is called through this pointer. Being on
  // the same node, the view is shown and hidden together with the manager.
  self->Component_UiElement_Sales = &self.node().add<UiElement_Sales>();
  return self.with(UI_DisplayStandComponent::build().bind(&self->Component_DisplayStand),
                   self->Component_UiElement_Sales->buildExitPanel(),
                   prefab_makeGoods::build().bind(&self->prefab_ArrestThiefReaction),
                   thiefWantedPageComponent::build().bind(&self->Com_TehifWantedPage),
                   EndDayPageCompoent::build().bind(&self->Com_EndDay));
}

// A method of the view because it fills the view's own pointers. The caption is left empty here;
// set_Initialize() sets it and hides the panel until a stand has to be chosen.
Element UiElement_Sales::buildExitPanel() {
  return card(row({.gap = 10}, image(glyph("left")).colored(color::kAct).size(32),
                  label(font::kParagraph, uiText(tUiCategory::ui3_SalesCategory, kPickAStand))
                      .grow(),
                  textButton({.name = "Cancel",
                              .tone = Tone::Stop,
                              .label = &Text_Exit_ChoseDisplay,
                              .onClick = [this] { btnClick_Panel_btn_Exit_ChoseDisplay(); },
                              .textSize = 20})
                      .width(130)))
      .named("StandChoice")
      .width(480)
      .floating(Align::End, Align::Start, {-12, 8})
      .bind(&Panel_btn_Exit_ChoseDisplay);
}

}  // namespace farshore
