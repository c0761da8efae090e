#pragma once

#include <optional>

#include "clerks/clerk_portrait.hpp"
#include "core/prelude.hpp"

namespace farshore {

enum class tPromotionClerkMaterial { mainMaterial, subMaterial };

// A slot of the promotion panel. An empty material slot hints at whom it asks for.
class PromotionClerkIconComponent : public Component {
 public:
  static Element build(tPromotionClerkMaterial type);

  std::optional<int> clerkID;  // The clerk that it holds.

  void set_MainClerkIcon(int clerk_id);
  // Empties the slot, and shows what the promotion of `mainClerkID` needs in it.
  void set_PromotionClerkIcon_MaterialInfo(int mainClerkID);
  void set_promotionClerIcon_MaterialPortrait(int ClerkID) { set_MainClerkIcon(ClerkID); }
  void set_PromotionClerkMaterialType(tPromotionClerkMaterial type) { t_PromotionClerkMaterial = type; }
  void set_MaterialNum(int number) { materialListNum = number; }
  void btnClick_reSet_ClerkIcon();

 private:
  ClerkPortrait portrait;
  Image* image_SameTribeIcon = nullptr;
  Label* text_Caption = nullptr;
  tPromotionClerkMaterial t_PromotionClerkMaterial = tPromotionClerkMaterial::subMaterial;
  int materialListNum = -1;
};

}  // namespace farshore
