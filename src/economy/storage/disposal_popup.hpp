#pragma once

#include <cstdint>

#include "core/prelude.hpp"

namespace farshore {

// The two ways out for an expired storage entry: half of its cost back, or an ad for more days.
class disposalComponent : public Component {
 public:
  // The advice in ui3_Storage, given the days that an ad adds.
  static constexpr int kTextExpired = 102;

  static Element build();

  void set_Disposal(int storageID);

  void btnClick_doDisposal();
  void btnClick_ExtentedDisposal();
  void btnClick_offDisposalPannel();

 protected:
  void onCreated() override { set_localize(); }

 private:
  void set_localize();
  BigInt refundPerUnit() const { return itemCost / 2; }

  int itemID = 0;
  int storageID = 0;
  Image* image_ItemImage = nullptr;
  Label* text_ItemName = nullptr;
  Label* text_Explanation = nullptr;
  Label* text_BuyCostValue = nullptr;
  Label* text_BuyCostValue2 = nullptr;
  Label* text_AmountValue = nullptr;
  Label* Text_eachDisposalCostValue = nullptr;
  Label* text_CalculateResultValue = nullptr;
  Label* Text_BuyCost = nullptr;
  Label* Text_Amount = nullptr;
  Label* Text_eachDisposalCost = nullptr;
  Label* Text_diposalCost = nullptr;
  Label* text_btn_Disposal = nullptr;
  BigInt itemCost;
  std::uint64_t itemAmount = 0;
  Label* text_BtnExtended = nullptr;
  Button* btn_Extented = nullptr;
};

}  // namespace farshore
