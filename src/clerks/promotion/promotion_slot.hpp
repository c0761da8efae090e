#pragma once

#include "clerks/clerk_portrait.hpp"
#include "core/prelude.hpp"

namespace farshore {

class ClerkPromotionConponent;

enum class tPromotionClerkMaterial { mainMaterial, subMaterial };

// A slot of the promotion panel. An empty material slot hints at whom it asks for.
class PromotionClerkIconComponent : public Component {
 public:
  static Element build(tPromotionClerkMaterial type);

  bool isClerkSet = false;
  int clerkID = 0;  // The clerk that it holds, or else the one whose kind it hints at.

  void set_MainClerkIcon(int clerk_id, tClerkGrade t_clerkGrade, tKingdomTribe t_KingdomTribe);
  // Empties the slot, and shows that it needs a clerk of that grade who is like `clerkID`.
  void set_PromotionClerkIcon_MaterialInfo(int clerkID, tPromotionCondition t_promotionCondition,
                                           tClerkGrade t_clerkGrade, tKingdomTribe t_KingdomTribe);
  void set_promotionClerIcon_MaterialPortrait(int ClerkID);
  void set_PromotionClerkMaterialType(tPromotionClerkMaterial type) {
    t_PromotionClerkMaterial = type;
  }
  void set_MaterialNum(int number) { materialListNum = number; }
  void btnClick_reSet_ClerkIcon();

 protected:
  void onCreated() override;

 private:
  void showClerk(int key, tClerkGrade grade, tKingdomTribe tribe);
  void showHint();

  ClerkPromotionConponent* parentComponent_ClerkPromotion = nullptr;
  ClerkPortrait portrait;
  Image* image_SameTribeIcon = nullptr;
  Label* text_Caption = nullptr;
  tPromotionClerkMaterial t_PromotionClerkMaterial = tPromotionClerkMaterial::subMaterial;
  tPromotionCondition t_promotionCondition = tPromotionCondition::none;
  int materialListNum = -1;
  int birthID = 0;
};

}  // namespace farshore
