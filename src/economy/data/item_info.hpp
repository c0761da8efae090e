#pragma once

#include <string>

#include "core/prelude.hpp"

namespace farshore {

// One entry of the catalogue: a good, a licence or a visa, with its texts in the chosen language.
struct class_ItemInfoDataForm {
  int i_ID = 0;
  tItemPanelType t_PanelType = tItemPanelType::item;
  int i_replacementItemID = 0;  // Takes its place in the wholesale list once it is bought; 0: none.
  std::string s_Name;
  std::string s_Explanation;
  BigInt bigI_BaseCost;
  BigInt bigI_miniunMaginotCost;    // The lowest that its price can fall.
  BigInt bigI_maximumMaginotCost;   // The highest that it can rise.
  BigInt bigl_fluctuationBaseCost;  // One step of its price.
  int i_LicenseLevel = 0;
  int i_ExpirationDate = 0;  // The days that a batch keeps.
  tMajorClass t_MajorClass = tMajorClass::commun;
  tMaterial t_MainMaterial = tMaterial::none;
  tItemCategory t_ItemCategory = tItemCategory::none;

  // Goods are stored and sold at moving prices; everything else is bought once.
  bool isTraded() const {
    return t_PanelType == tItemPanelType::item || t_PanelType == tItemPanelType::FarshoreRelic;
  }
  bool isLicence() const {
    return t_PanelType == tItemPanelType::license ||
           t_PanelType == tItemPanelType::MythRelicLicense;
  }
  // The licence of the player's own level is the next to buy; the goods of that level come with it.
  bool canBeOrderedAt(int licenceLevel) const {
    return i_LicenseLevel < licenceLevel || (i_LicenseLevel == licenceLevel && isLicence());
  }
};

}  // namespace farshore
