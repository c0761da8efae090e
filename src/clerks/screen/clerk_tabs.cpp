/*
 * Switches the clerk screen between its tabs and opens the information pages that belong to them.
 * Clicks come in through `press`, which adds the sound, while showing the screen goes straight to
 * `open`. `open` alone changes what is visible, and it also keeps the promotion marks in step with
 * the tab.
 */
#include "clerks/screen/clerk_tabs.hpp"

#include "clerks/clerk_texts.hpp"
#include "clerks/promotion/auto_promotion_preview.hpp"
#include "clerks/screen/clerk_screen.hpp"
#include "core/hud/hud_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/theme/widgets.hpp"
#include "office/information/information_manager.hpp"

namespace farshore {
namespace {

void openInformation(int page) {
  UI_FixedManager::Instance().active_InfomationManager(page);
  playEffect(tSoundEffect::btnUiSelect);
}

}  // namespace

void UiElement_Clerk::onCreated() {
  text_btnClerkCategory->setText(clerkText(ClerkText::DrawTab));
  text_btnEpicCard->setText(clerkText(ClerkText::EpicCards));
  text_btnPromotionCategory->setText(clerkText(ClerkText::Promote));
  text_btnClerkGuide->setText(clerkText(ClerkText::GuideTab));
}

// Calls `open` and not `press`, so that the panels are set even when `openTab` is already Draw,
// and without a sound.
void UiElement_Clerk::onShown() {
  com_AutoPromotionList->hide();
  open(Tab::Draw);
}

// Pressing the open tab again only plays the sound.
void UiElement_Clerk::press(Tab tab) {
  if (tab != openTab) open(tab);
  playEffect(tSoundEffect::btnMiniCategory);
}

void UiElement_Clerk::open(Tab tab) {
  openTab = tab;
  pannel_clerkListScrollView->setShown(tab != Tab::Guide);
  pannel_ClerkGacha->setShown(tab == Tab::Draw);
  pannel_EpicCardGacha->setShown(tab == Tab::EpicCards);
  pannel_ClerkPromotion->setShown(tab == Tab::Promotion);
  pannel_ClerkGuide->setShown(tab == Tab::Guide);
  setSelected(*image_btnClerkCategory, tab == Tab::Draw);
  setSelected(*image_btnEpicCardCategory, tab == Tab::EpicCards);
  setSelected(*image_btnPromotionCategory, tab == Tab::Promotion);
  setSelected(*image_btnClerkGuid, tab == Tab::Guide);

  // Marks are cleared on each change and set again just for Promotion, so none stay on the list
  // under the draw or epic tab.
  auto& screen = UI_ClerkCategoryManager::Instance();
  screen.set_ablePromotionClerk_AllMarkClear();
  if (tab == Tab::Promotion) screen.set_ablePromotionClerk_Mark();
}

void UiElement_Clerk::btnClick_active_gachaPercentInfo() {
  openInformation(InfomationManager::kDrawOddsPage);
}

void UiElement_Clerk::btnClick_active_promotionConditionInfo() {
  openInformation(InfomationManager::kPromotionPage);
}

void UiElement_Clerk::active_AutoPromotionClerkPannel() { com_AutoPromotionList->show(); }

}  // namespace farshore
