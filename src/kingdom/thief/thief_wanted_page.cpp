/*
 * Fills the page that announces the thief's bounty and handles its buttons and its checkbox. The
 * captions are set once, while the amount, the scaling button and the checkbox are refreshed at
 * every showing. Claiming is handed to the sales manager; here the bounty is only turned into
 * text.
 */
#include "kingdom/thief/thief_wanted_page.hpp"

#include "core/data/player_prefs.hpp"
#include "core/data/read_only_data.hpp"
#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "core/hud/hud_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/text/string_ex.hpp"
#include "core/text/unit_letters.hpp"
#include "economy/trading_day/sales_manager.hpp"

namespace farshore {
namespace {

const BigInt& plainBounty() {
  const auto& bounties = hub().readOnlyData->listByLicenseLv_ThifRewardData;
  // Licence levels count from 1, and those past the end of the list get the last bounty. With five
  // bounties, level 7 gives min(7, 5) - 1 = 4, the fifth entry.
  const int licenseLv =
      std::min(hub().startingVariableIndexData->tradeLicenseLv, static_cast<int>(bounties.size())) -
      1;
  return bounties.at(licenseLv);
}

}  // namespace

void thiefWantedPageComponent::onCreated() {
  int number = 0;
  for (Label* caption :
       {text_Head, text_rewardInfo, text_rewardBtnInfo, text_scaleRewardBtnInfo, text_togleInfo}) {
    // The order of the labels above is the order of the texts in the category, so a label added in
    // the middle shifts those after it.
    caption->setText(uiText(tUiCategory::thiefArrestPage, number++));
  }
}

void thiefWantedPageComponent::onShown() {
  const bool isScaled = hub().startingVariableIndexData->ScalseBounty;
  std::string bounty =
      utilClass_GoodsUnitCalculator::calculator_bigintToString_NoPoint_forAbelowDot(plainBounty());
  // Only the text gains the x4; the number from plainBounty() stays unscaled.
  if (isScaled) bounty = StringEx::Format("{0}x4", bounty);
  text_costInPage->setText(bounty);
  text_costInBtn->setText(bounty);
  go_RecieveScaleRewardBtn->setShown(!isScaled);
  // The options page keeps the same preference, and may have switched it back on.
  checkBox_Toggle->setOnSilently(
      !playerPrefsManager::Instance().get_PlayerPrefs_Bool(tPlayerPrefs::b_SeeThiefPage));
}

void thiefWantedPageComponent::btnClick_recieveThiefReward() {
  UI_SalesCategoryManager::Instance().set_RecieveThiefReward();
  playEffect(tSoundEffect::btnUiSelect);
}

void thiefWantedPageComponent::btnClick_GotoShop_ForScaleReward() {
  UI_FixedManager::Instance().goTo_Shop_mainCategory();
  playEffect(tSoundEffect::btnUiSelect);
}

// The checkbox is the reverse of the preference: ticked stores false, and thiefControler::arrest
// then pays at once without opening this page.
void thiefWantedPageComponent::getToggle() {
  playerPrefsManager::Instance().set_PlayerPrefs_Bool(tPlayerPrefs::b_SeeThiefPage,
                                                      !checkBox_Toggle->isOn());
}

}  // namespace farshore
