/*
 * Builds the HUD's tree: backgrounds and main screens in the space between the bars, then the
 * bars, then the shared pop-ups. Screens and pop-ups start hidden, and binding them fills the
 * pointers of UI_FixedManager through which its methods show, hide and fill them later.
 */
#include "clerks/promotion/promotion_result.hpp"
#include "clerks/screen/clerk_info.hpp"
#include "clerks/screen/clerk_screen.hpp"
#include "core/alerts/alert.hpp"
#include "core/hud/hud_bars.hpp"
#include "core/hud/hud_manager.hpp"
#include "core/pause/pause_panel.hpp"
#include "core/theme/metrics.hpp"
#include "core/view/backgrounds.hpp"
#include "core/view/screen_fitting.hpp"
#include "economy/order_sheet/order_sheet.hpp"
#include "economy/storage/disposal_popup.hpp"
#include "economy/storage/storage_screen.hpp"
#include "economy/trading_day/sales_manager.hpp"
#include "economy/wholesale/wholesale_screen.hpp"
#include "kingdom/town_panel/hire_list.hpp"
#include "kingdom/town_panel/town_panel.hpp"
#include "office/idle_rewards/collect_list.hpp"
#include "office/information/information_manager.hpp"
#include "office/licences/purchase_reward.hpp"
#include "office/post_box/post_box.hpp"
#include "office/quests/quest_alarm.hpp"
#include "office/relics/owned_relic_list.hpp"
#include "office/relics/relic_order_sheet.hpp"
#include "office/screen/office_manager.hpp"
#include "shop/ranking/ranking_panel.hpp"
#include "shop/review/review_prompt.hpp"
#include "shop/screen/shop_screen.hpp"

namespace farshore {
namespace {

Element mainScreens(UI_FixedManager& hud) {
  // The order is that of the screen numbers: index 2 builds the sales screen, which is the one
  // screen::kSales refers to. The builders must share one signature, or the array's type cannot be
  // deduced.
  constexpr std::array kBuilders{UI_ClerkCategoryManager::build, UI_WholeSaleStoreManager::build,
                                 UI_SalesCategoryManager::build, OfficeManager::build,
                                 shopManager::build};
  return stack({}, each(screen::kCount,
                        [&](int number) {
                          return kBuilders.at(number)().hidden().bind(
                              &hud.GO_UI_MainCategory.at(number));
                        }))
      .carrying<canvasSizeControler>();
}

// Takes the pointer fields by reference, because bind needs the address of the field itself. The
// type of each pointer selects the build() to call, so adding a pop-up takes a field, its header
// and one more argument below.
template <class... Popups>
Element hiddenPopups(Popups*&... references) {
  return stack({}, Popups::build().hidden().bind(&references)...);
}

}  // namespace

Element UI_FixedManager::build() {
  Scripted<UI_FixedManager> self("Hud");
  // The bars come first, since their own methods build the elements added below and store labels
  // in this component.
  UiElement_Fixed& bars = self.node().add<UiElement_Fixed>();
  self->com_UiElement_Fixed = &bars;

  // The padding equals the heights of the two bars, so the screens fill just the space between
  // them.
  self.with(
      stack({.padding = {0, metrics::kTopBars, 0, metrics::kBottomBar}}, TallScreenBands::build(),
            UI_BackgroundManager::build(), mainScreens(*self)),
      bars.buildTopBars(*self).aligned(Align::Stretch, Align::Start),
      bars.buildBottomBar().aligned(Align::Stretch, Align::End),
      hiddenPopups(self->Manager_Storage, self->Com_PostBox, self->Com_Ranking,
                   self->Manager_KingdomInfo, self->Component_ClerkList_forStoreInfo,
                   self->Component_FSrelicList_forStoreInfo, self->Manager_ItemOrderSheet,
                   self->Component_FSrelicOrderSheet, self->Component_clerkInfo,
                   self->Com_ClerkPromotionResult, self->Manager_infomation,
                   self->Component_Disposal, self->component_ItemBuyReward,
                   self->Com_autoRewardMiniCategory, self->Com_QuestAlarm,
                   self->Component_ReviewPopup, self->Component_Pause, self->Component_Alert));
  // Has to follow the building of the pop-ups, as these two pointers are null until then. Both
  // name the panel's own node, so toggling Go_Storage acts on the same panel as Manager_Storage.
  self->Go_Storage = &self->Manager_Storage->node();
  self->Go_PostBox = &self->Com_PostBox->node();
  return self;
}

}  // namespace farshore
