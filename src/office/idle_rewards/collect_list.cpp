/*
 * Shows which idle rewards are ready and collects them. Creation mounts a cell for each banked
 * good, so the office data must be loaded by then. Each showing sorts the cells and counts those
 * ready, and both collecting buttons rely on that count.
 */
#include "office/idle_rewards/collect_list.hpp"

#include "core/alerts/alert_numbers.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/text/string_ex.hpp"
#include "office/data/office_data_component.hpp"
#include "office/idle_rewards/goods_cell.hpp"
#include "shop/ads/ads_manager.hpp"

namespace farshore {
namespace {

std::string collectCaption() { return uiText(tUiCategory::ui4_OfficeQuestSlot, 0); }

}  // namespace

void autoRewardMiniCategory::onCreated() {
  set_Initialize();
  set_Localize();
}

void autoRewardMiniCategory::set_Initialize() {
  for (const tGoods goods : hub().officeData->dic_AutoRewardData.keys()) {
    // The timer shares the table with the goods but is no reward to collect.
    if (goods == tGoods::accumulateTime) continue;
    auto& cell = mount<prefab_autoRewardSlot>(*transform_ScrollContent,
                                              prefab_AutoRewardSlot().named(keyText(goods)));
    cell.set_InitailizeSlot(goods);
    dic_AutoRewardSlot.add(goods, &cell);
  }
}

void autoRewardMiniCategory::set_Localize() {
  text_AutoReward->setText(uiText(tUiCategory::ui4_OfficeReport, 10));
  text_BtnReceive->setText(collectCaption());
}

void autoRewardMiniCategory::onShown() {
  set_Sorting();
  if (!ownsNoAds()) return;
  btn_AdBtn->hide();
  // Without ads the plain button takes over the doubled collection, so its caption says so. This
  // has to follow set_Localize, which writes the plain caption.
  text_BtnReceive->setText(StringEx::Format("x2 {0}", collectCaption()));
}

void autoRewardMiniCategory::set_Sorting() {
  const OfficeDataComponent& office = *hub().officeData;
  rewardPossibleCount = 0;
  for (const auto& [goods, cell] : dic_AutoRewardSlot) {
    const float waiting = office.retrun_AutoReward_tGoodsAccumulateIndex(goods).acuumulateIndex;
    // A good is listed once its bank holds at least one full yield: with a yield of 10, a bank of
    // 9 stays hidden and one of 10 shows.
    cell->setShown(waiting >= office.return_Research_BuffCalcul_tGoods(goods));
    cell->update_tGoodsIndex(waiting);
    if (cell->isShown()) ++rewardPossibleCount;
  }
  waitingGoods_->setShown(rewardPossibleCount > 0);
  emptyNote_->setShown(rewardPossibleCount == 0);
}

void autoRewardMiniCategory::btnClick_RecieveReward() {
  // The count dates from the last sorting, so a bank that fills while the list is open does not
  // count yet.
  if (rewardPossibleCount == 0) return raiseAlert(alert::kNoIdleReward);
  if (ownsNoAds()) {
    hub().officeData->receive_AutoReward_AdShow();
  } else {
    hub().officeData->receive_AutoReward();
  }
  // The banks have just changed, so the cells and the count are brought up to date before the list
  // closes.
  set_Sorting();
  playEffect(tSoundEffect::autoReward);
  hide();
}

void autoRewardMiniCategory::btnClick_RecieveReward_ShowAd() {
  if (rewardPossibleCount == 0) return raiseAlert(alert::kNoIdleReward);
  // Nothing is collected here: the request goes to the ads manager and the list closes at once.
  AdsManager::Instance().Show_autoRewardAds(adRewardCategory::autoReward, tInAppCategory::None, 0);
  hide();
}

void autoRewardMiniCategory::close() {
  playEffect(tSoundEffect::btnBack);
  hide();
}

}  // namespace farshore
