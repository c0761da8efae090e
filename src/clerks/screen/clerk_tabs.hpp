/*
 * Declares the component that holds the tab buttons, their captions and the panels they switch.
 * The public click methods each pass one tab to `press`, which calls `open` when the tab changes.
 * The panel, button and label pointers are null until the screen's `build` has bound them.
 */
#pragma once

#include <vector>

#include "core/prelude.hpp"

namespace farshore {

class prefab_autoPromotion;

// The four tabs of the clerk screen. The my-clerk list stands under all but the guide.
class UiElement_Clerk : public Component {
 public:
  void btnClick_active_gachaPage() { press(Tab::Draw); }
  void btnClick_active_EpicCardPage() { press(Tab::EpicCards); }
  void btnClick_active_promotionPage() { press(Tab::Promotion); }
  void btnClick_active_ClerkGuidePage() { press(Tab::Guide); }

  void btnClick_active_gachaPercentInfo();
  void btnClick_active_promotionConditionInfo();
  void active_AutoPromotionClerkPannel();

 protected:
  void onCreated() override;
  void onShown() override;

 private:
  // The screen's `build` fills the private pointers below.
  friend class UI_ClerkCategoryManager;
  enum class Tab { Draw, EpicCards, Promotion, Guide };

  void press(Tab tab);
  void open(Tab tab);

  Node* pannel_ClerkGacha = nullptr;
  Node* pannel_EpicCardGacha = nullptr;
  Node* pannel_ClerkPromotion = nullptr;
  Node* pannel_ClerkGuide = nullptr;
  Node* pannel_clerkListScrollView = nullptr;
  prefab_autoPromotion* com_AutoPromotionList = nullptr;
  Node* image_btnClerkCategory = nullptr;
  Node* image_btnEpicCardCategory = nullptr;
  Node* image_btnPromotionCategory = nullptr;
  Node* image_btnClerkGuid = nullptr;
  Label* text_btnClerkCategory = nullptr;
  Label* text_btnEpicCard = nullptr;
  Label* text_btnPromotionCategory = nullptr;
  Label* text_btnClerkGuide = nullptr;
  // This start value does not mean that the draw page is showing; `onShown` makes it so.
  Tab openTab = Tab::Draw;
};

}  // namespace farshore
