#pragma once

#include <array>
#include <span>

#include "core/prelude.hpp"

namespace farshore {

class PromotionClerkIconComponent;
class UiElement_PromotionClerk;

// The panel for promoting by hand: a main clerk and the one or two materials that its rule asks for,
// all picked in the my-clerk list.
class ClerkPromotionConponent : public Component {
 public:
  static Element build(const Action& showRules);

  bool isPromotionMainMaterial() const;
  void set_ClerkPromotionPanel_mainClerk(int mainClerkID);
  void set_ClerkPromotionPAnel_materialClerk(int materialClerkID);
  // Takes the clerk out again; taking out the main clerk empties the panel.
  void reSet_ClerPromotionPanel_fromScrollView(int iD);
  void reSet_ClerkPromotionPannel();
  void DoPromotion();

  void set_PromotionBtn_Interactable(bool interactable);
  void set_PromotionGuidText_setActive();
  void set_PromotionGuidText_SetInActive();
  void update_AutoPromotionBtn();

 protected:
  void onShown() override { reSet_ClerkPromotionPannel(); }

 private:
  using Slots = std::span<PromotionClerkIconComponent* const>;

  Slots materialSlots() const { return Slots(array_promotionMaterial).first(materialCount); }
  PromotionClerkIconComponent* firstEmptySlot() const;

  UiElement_PromotionClerk* uiElement_PromotionClerk = nullptr;
  PromotionClerkIconComponent* main_ClerkIcon = nullptr;
  std::array<PromotionClerkIconComponent*, 2> array_promotionMaterial{};
  std::size_t materialCount = 0;
};

// The buttons and the guide line of the promotion page.
class UiElement_PromotionClerk : public Component {
 public:
  void set_PromotionBtn_Interactable(bool b_interacable) { btn_Promotion->setEnabled(b_interacable); }
  void set_AutoPromotionBtn_Interactable();
  void set_promotionGuidText();
  void set_textPromotionGuid_Active() { guide->show(); }
  void set_textPromotionGuid_InActive() { guide->hide(); }

  void btnClick_DoPromotion();
  void btnClisk_ShowAutoPromotionList();

 private:
  friend class ClerkPromotionConponent;

  ClerkPromotionConponent* parentComponent_ClerkPromotion = nullptr;
  Button* btn_Promotion = nullptr;
  Button* btn_autoPromotion = nullptr;
  Node* guide = nullptr;
  Label* text_promotionGuid = nullptr;
};

}  // namespace farshore
