#pragma once

#include "clerks/clerk_portrait.hpp"
#include "core/prelude.hpp"

namespace farshore {

// A clerk's framed portrait in the my-clerk list, the guide or a store's hire list. What a tap does
// depends on which of them is open.
class Prefab_ClerkIcon : public Component {
 public:
  static constexpr float kSize = 120;
  static Element build() { return buildAt(kSize); }
  static Element buildAt(float size);

  int i_saveListNum = -1;  // The clerk's key; a guide icon has none.
  int i_ClerkBirthID = 0;
  tKingdomTribe t_KindomTribe = tKingdomTribe::commun;
  tClerkGrade t_ClerkPresentGrade = tClerkGrade::none;

  // Each of these names the object too: "Clerk" and the key, or "Identity" and the birth id.
  void set_ClerkIcon(int saveListNum, tKingdomTribe tkingdomTribe);
  void set_ClerkIcon_inStoreInfoClerkList(int clerkID);
  void set_ClerkIcon_InClerkGuide(int birthID);

  // In the guide, someone who was never owned is only a dark shape.
  bool isSilhouette() const;
  void update_Clerk_ColorBright();
  void SetGrayScale(float /*amount*/) { update_Clerk_ColorBright(); }

  void set_ablePromotion_Mark() { GO_ExclamationMark->show(); }
  void set_ablePromotion_MarkClear() { GO_ExclamationMark->hide(); }
  void set_unablePromotion_blackPannelActive() { GO_imgae_blockPoromotion->show(); }
  void set_unablePromotion_blackPannelInActive();
  void set_materialClerkIcon_redCheckRest() { GO_imgae_checkPromotionMaterial->hide(); }

  void set_UnableHired_BlackPannelActive(tKingdomTribe kingdomLocalizeNum, int districtNum);
  void set_UnableHired_BlackPannelInActive() { GO_imgae_blockHired->hide(); }

  void btnClick_setPromotionPanel();

 private:
  void showClerk(int birthID, tClerkGrade grade);
  void pickForPromotion();
  void hireIntoOpenStore() const;

  Node* GO_ExclamationMark = nullptr;
  Node* GO_imgae_checkPromotionMaterial = nullptr;
  Node* GO_imgae_blockPoromotion = nullptr;
  Node* GO_imgae_blockHired = nullptr;
  ClerkPortrait portrait;
  Label* text_HiredKingdom = nullptr;
  Label* text_HiredDistrict = nullptr;
};

}  // namespace farshore
