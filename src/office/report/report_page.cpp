/*
 * Fills the office's report. The captions, player id and nickname are set once at creation, while
 * the figures are read from the wallet, store, clerk and office data at each showing. Gold values
 * pass through goldText, and the day of the best record becomes a realm date.
 */
#include "office/report/report_page.hpp"

#include "clerks/data/clerk_data.hpp"
#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/text/unit_letters.hpp"
#include "kingdom/data/store_data.hpp"
#include "office/data/office_data_component.hpp"
#include "office/report/licence_shelf.hpp"
#include "office/report/realm_date.hpp"
#include "shop/services/backend_holder.hpp"

namespace farshore {
namespace {

// The level whose picture stands in when the player's own level has none.
constexpr int kMythRelicLicenceLevel = 11;

}  // namespace

void reportComponent::set_Localize() {
  Text_Uid->setText(PlayVevurManager::Instance().SuID);
  // An empty id hides the label altogether.
  Text_Uid->setShown(!Text_Uid->text().empty());
  Text_BossNickname->setText(hub().startingVariableIndexData->NickName);

  const std::initializer_list<std::pair<Label*, int>> captions{
      {Text_Title_report, 0},  {Text_LicenseLv, 1},           {Text_StoreCount, 2},
      {TextMythClerkCount, 3}, {Text_PropoertyEvaluation, 4}, {Text_GoldCoin, 5},
      {Text_normalProduct, 6}, {Text_MythRelic, 8},           {Text_BestPropertyEvaluation, 9}};
  for (const auto& [caption, number] : captions) {
    caption->setText(uiText(tUiCategory::ui4_OfficeReport, number));
  }
}

void reportComponent::update_Report_Index() {
  OfficeDataComponent& office = *hub().officeData;
  const StartingVariableDataComponent& wallet = *hub().startingVariableIndexData;
  // Must stay ahead of the reads of office below, or the labels would show the figures from before
  // this call.
  office.calul_PropertyEvaluation();

  // The wallet counts the level of the next licence to buy.
  const int level = wallet.tradeLicenseLv - 1;
  const Sprite licence = licencePicture(level);
  TextLicenseLv_Index->setText(StringEx::Format("Lv.{0}", level));
  Image_LicenseLv->setSprite(licence ? licence : licencePicture(kMythRelicLicenceLevel));

  TextStoreCount_Index->setText(std::to_string(hub().storeDataComponent->return_OpenStoreCount()));
  TextMythClerkCount_Index->setText(std::to_string(hub().clerkData->return_MythClerkCount()));

  Text_GoldCoin_Index->setText(goldText(wallet.Goods_GoldCoin));
  Text_NormalProduct_Index->setText(goldText(office.BI_NormalProductValue));
  Text_MythRelic_Index->setText("0a");  // Myth relics cannot be owned.
  Text_PropertyEvaluation_Index->setText(goldText(office.BI_PropertyEvaluation));
  Text_BestPropertyEvaluation_Index->setText(goldText(office.bI_BestRecords));
  Text_BestPropertyEvaluationDay_Index->setText(
      update_MorvastelBestRecordDate(office.BestRecordsDay));
}

// Day 400 gives 1.1.11: a year of 360 leaves 40, which is one month of 30 and 10 days, and days
// count from 1. Day 0 gives 0.0.1.
std::string reportComponent::update_MorvastelBestRecordDate(std::uint64_t morvastelDate) {
  return realmDateText(morvastelDate);
}

}  // namespace farshore
