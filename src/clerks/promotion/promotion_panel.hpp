#pragma once

#include <array>
#include <span>

#include "core/prelude.hpp"

namespace farshore {

class PromotionClerkIconComponent;
class UiElement_PromotionClerk;

// The panel for promoting by hand: a main clerk and the one or two materials that its rule asks
// for, all picked in the my-clerk list.
class ClerkPromotionConponent : public Component {
 public:
  static Element build(const Action& showRules);

  bool isPromotionMainMaterial = false;  // A main clerk is chosen: the next pick is a material.

  void set_ClerkPromotionPanel_mainClerk(int mainClerkID, tClerkGrade presentGrade,
                                         tKingdomTribe t_KingdomTribe);
  void set_ClerkPromotionPAnel_materialClerk(int materialClerkID);
  // Takes the clerk out again; taking out the main clerk empties the panel.
  void reSet_ClerPromotionPanel_fromScrollView(int iD, tKingdomTribe t_KingdomTribe);
  void reSet_ClerkPromotionPannel();
  void DoPromotion();

  void set_PromotionBtn_Interactable(bool interactable);
  void set_PromotionGuidText_setActive();
  void set_PromotionGuidText_SetInActive();
  void update_AutoPromotionBtn();

 protected:
  void onShown() override { reSet_ClerkPromotionPannel(); }
  void onHidden() override { forgetChoices(); }

 private:
  struct class_pormotionMaterialForm {
    PromotionClerkIconComponent* iconComponent = nullptr;
    int matieralID = 0;
  };

  // Those that the main clerk's rule asks for.
  std::span<class_pormotionMaterialForm> materialSlots();
  class_pormotionMaterialForm* firstEmptySlot();
  void askForMaterial(class_pormotionMaterialForm& slot, tKingdomTribe tribe) const;
  void forgetChoices();

  UiElement_PromotionClerk* uiElement_PromotionClerk = nullptr;
  PromotionClerkIconComponent* main_ClerkIcon = nullptr;
  PromotionClerkIconComponent* material_ClerkIcon0 = nullptr;
  PromotionClerkIconComponent* material_ClerkIcon1 = nullptr;
  std::array<class_pormotionMaterialForm, 2> array_promotionMaterial;

  int mainClerkID = 0;
  tPromotionCondition t_promotionCondition = tPromotionCondition::none;
  tClerkGrade materialGrade = tClerkGrade::none;
  int promotionNeed_unitCount = 0;  // Counts the main clerk too.
};

// The buttons and the guide line of the promotion page.
class UiElement_PromotionClerk : public Component {
 public:
  void set_PromotionBtn_Interactable(bool b_interacable) {
    btn_Promotion->setEnabled(b_interacable);
  }
  void set_AutoPromotionBtn_Interactable();
  void set_promotionGuidText();
  void set_textPromotionGuid_Active() { guide->show(); }
  void set_textPromotionGuid_InActive() { guide->hide(); }

  void btnClick_DoPromotion();
  void btnClisk_ShowAutoPromotionList();

 protected:
  void onCreated() override;

 private:
  friend class ClerkPromotionConponent;

  ClerkPromotionConponent* parentComponent_ClerkPromotion = nullptr;
  Button* btn_Promotion = nullptr;
  Button* btn_autoPromotion = nullptr;
  Node* guide = nullptr;
  Label* text_promotionGuid = nullptr;
  Label* text_btnPromotion = nullptr;
  Label* text_btnAutoPromotion = nullptr;
};

}  // namespace farshore
