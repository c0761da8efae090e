/*
 * Fills the card of one myth relic from its table row: name, story, ending number, picture and
 * price. The button that bears the price sells nothing and only raises an alert.
 */
#include "office/relics/myth_relic_card.hpp"

#include "core/alerts/alert_numbers.hpp"
#include "core/shortcuts.hpp"
#include "core/text/string_ex.hpp"
#include "core/text/unit_letters.hpp"
#include "tables/cost.hpp"
#include "tables/progression/relic_tables.hpp"

namespace farshore {

namespace {

constexpr int kMythRelicLicenceID = 11100;

// A text missing in the chosen language falls back to the Korean one, so the label is blank only
// if that is empty too.
std::string translatedOrKorean(std::string_view ko, std::string_view en, std::string_view jp) {
  const std::string text = pickText(language(), ko, en, jp);
  return text.empty() ? std::string(ko) : text;
}

}  // namespace

void MythRelicCom::set_Initialize(int itemCount, int itemID) {
  storageSlotID = itemID;
  node().setName("MythRelic" + std::to_string(itemID));
  // The table is read by row, while the picture and the node's name go by item id; the two numbers
  // can't be exchanged.
  const auto relic = D_MythRelicInfo::GetEntity(itemCount);
  Text_ItemName->setText(
      translatedOrKorean(relic.f_sKoName(), relic.f_sEnName(), relic.f_sJpName()));
  Text_itemInfo->setText(translatedOrKorean(relic.f_sKoExplanation(), relic.f_sEnExplanation(),
                                            relic.f_sJpExplanation()));
  // Rows count from 0 and endings from 1, so row 0 is shown as ending 1.
  Text_EndingNum->setText(
      StringEx::Format(uiText(tUiCategory::ui2_WholeSaleStore, kEndingText), itemCount + 1));
  Image_Item->setSprite(itemPicture(storageSlotID));
  Text_FlowerCost->setText(
      utilClass_GoodsUnitCalculator::calculator_bigintToString_NoPoint_forAbelowDot(
          parseCost(relic.f_sBaseCost())));
}

void MythRelicCom::btnClick_FSrelic_ItemOrderSheet() {
  // The alert shows the picture of one fixed item, whichever relic was clicked.
  raiseAlert(alert::kMythRelicNotForSale, itemPicture(kMythRelicLicenceID));
}

}  // namespace farshore
