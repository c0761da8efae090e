/*
 * Declares the report page, whose fields are used in two stages. build binds the labels and the
 * licence image, then creation writes the captions and each showing refreshes the figures, so both
 * stages rely on the pointers being bound already.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/prelude.hpp"

namespace farshore {

// The office's report: who the player is, what they own, and the most they have ever been worth.
class reportComponent : public Component {
 public:
  static Element build();

  void update_Report_Index();
  static std::string update_MorvastelBestRecordDate(std::uint64_t morvastelDate);

 protected:
  void onCreated() override { set_Localize(); }
  void onShown() override { update_Report_Index(); }

 private:
  // Not static, unlike build: these two bind the fields of this instance into the elements they
  // return.
  Element buildMerchant();
  Element buildProperty();
  void set_Localize();

  // Captions, written once by set_Localize.
  Label* Text_Title_report = nullptr;
  Label* Text_LicenseLv = nullptr;
  Label* Text_StoreCount = nullptr;
  Label* TextMythClerkCount = nullptr;
  Label* Text_PropoertyEvaluation = nullptr;
  Label* Text_GoldCoin = nullptr;
  Label* Text_normalProduct = nullptr;
  Label* Text_MythRelic = nullptr;
  Label* Text_BestPropertyEvaluation = nullptr;

  // The id and nickname are also written once. The fields after them are rewritten at each
  // showing.
  Label* Text_Uid = nullptr;
  Label* Text_BossNickname = nullptr;
  Label* TextLicenseLv_Index = nullptr;
  Image* Image_LicenseLv = nullptr;
  Label* TextStoreCount_Index = nullptr;
  Label* TextMythClerkCount_Index = nullptr;
  Label* Text_GoldCoin_Index = nullptr;
  Label* Text_NormalProduct_Index = nullptr;
  Label* Text_MythRelic_Index = nullptr;
  Label* Text_PropertyEvaluation_Index = nullptr;
  Label* Text_BestPropertyEvaluation_Index = nullptr;
  Label* Text_BestPropertyEvaluationDay_Index = nullptr;
};

}  // namespace farshore
