#pragma once

#include <array>
#include <string>
#include "core/prelude.hpp"

namespace farshore {

// One facility of a district: its level, what it adds, and the button that builds or raises it.
class prefab_FacilitesLvSlot : public Component {
 public:
  static Element build();

  void initialize_FacilitiesLvSlot(tKingdomProp prop);
  void set_FacilitiesLvSlot(tKingdomTribe tribe, int district, tKingdomProp prop);
  void btnClick_UpgradeOrOpen();

 private:
  void showOffer(const Sprite& face, std::string state, std::string cost, float gain);

  Image* image_PropIcon = nullptr;
  Image* image_btn = nullptr;
  Image* progress_ = nullptr;
  Image* coin_ = nullptr;
  Label* text_slotTitle = nullptr;
  Label* text_likeAbilitiesBuff = nullptr;
  Label* text_btnState = nullptr;
  Label* text_Cost = nullptr;
  Label* text_upgradePercent = nullptr;
  std::string prop_Name;
  std::string text_persuadeSucess;
  int lv = 0;
  int MaxLv = 0;
  tKingdomTribe t_KingdomTribe = tKingdomTribe::human;
  int districtNum = 0;
  tKingdomProp t_KingdomProp = tKingdomProp::landscape;
};

// The body of the town panel's district tab, which ends in the six facilities.
class KindomInfoComponent : public Component {
 public:
  // `overview` stands above the facilities.
  static Element build(Element overview);

  void set_kingdomFacilitiesSlot(tKingdomTribe t_kingdomTribe, int districtNum);

 protected:
  void onCreated() override { initialize_kingdomFacilitiesSlot(); }

 private:
  static constexpr int kFacilityCount = static_cast<int>(tKingdomProp::Max);

  void initialize_kingdomFacilitiesSlot();

  std::array<prefab_FacilitesLvSlot*, kFacilityCount> cards_{};
  OrderedMap<tKingdomProp, prefab_FacilitesLvSlot*> dic_Prefab_FacilitiesLvSlot;
};

}  // namespace farshore
