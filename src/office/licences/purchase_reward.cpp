/*
 * Works out the reward for a licence or visa, shows it in goods cells and pays it when the button
 * is clicked. Initialize_ItemBuyReward keeps the amounts in fields and btnClick_recieveReward pays
 * from those, so it must run before the button can be used. Cells come from a pool at first use
 * and are kept for later purchases.
 */
#include "office/licences/purchase_reward.hpp"

#include "core/data/read_only_data.hpp"
#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/text/unit_letters.hpp"
#include "office/data/office_data_component.hpp"
#include "office/idle_rewards/goods_cell.hpp"

namespace farshore {

namespace {

constexpr int kReceiveText = 0;  // In ui4_OfficeQuestSlot.

// The number of the title in ui2_WholeSaleStore.
int titleFor(tItemPanelType purchase) {
  // Purchases without a case of their own, humanVisa among them, share number 8.
  switch (purchase) {
    case tItemPanelType::license: return 5;
    case tItemPanelType::elfVisa: return 6;
    case tItemPanelType::orcVisa: return 7;
    default: return 8;
  }
}

}  // namespace

void itemRewardComponent::set_Localize() {
  text_BtnReceive->setText(uiText(tUiCategory::ui4_OfficeQuestSlot, kReceiveText));
}

void itemRewardComponent::Initialize_ItemBuyReward(tItemPanelType panelType,
                                                   const std::string& ItemCost) {
  // Cleared before the lookup, because a purchase without a reward returns early and would
  // otherwise leave the previous amounts to be paid again.
  diaReward = 0;
  expReward = 0;
  coinReward = 0;
  // Both licences share one reward entry, title and level rule.
  t_ItemPanelType =
      panelType == tItemPanelType::MythRelicLicense ? tItemPanelType::license : panelType;
  const itemRewardData* reward = hub().readOnlyData->dic_ItemReward.find(t_ItemPanelType);
  if (!reward) return;

  // The purchase has raised the licence level already.
  const bool isLicence = t_ItemPanelType == tItemPanelType::license;
  // If the level now reads 4, the factor is 3, so an Exp of 50 pays 150. Visas pay it once.
  const int licenseLv = isLicence ? hub().startingVariableIndexData->tradeLicenseLv - 1 : 1;
  diaReward = reward->Dia();
  expReward = reward->Exp() * licenseLv;
  // The division comes first and drops the remainder: a price of 12345 with a Coin of 5 gives 123
  // * 5 = 615, and a price under 100 gives nothing.
  coinReward = parseBigInt(ItemCost) / 100 * reward->Coin();

  text_TitleItemReward->setText(uiText(tUiCategory::ui2_WholeSaleStore, titleFor(t_ItemPanelType)));
  itemSlotSet(tGoods::dia, std::to_string(diaReward));
  itemSlotSet(tGoods::exp, std::to_string(expReward));
  itemSlotSet(tGoods::coin, goldText(coinReward));
  // Follows itemSlotSet, which creates the cell. It is set both ways, as a cell hidden for one
  // purchase may be needed for the next.
  dic_ItemRewardSlot.at(tGoods::coin)->setShown(coinReward != 0);
}

void itemRewardComponent::itemSlotSet(tGoods t_goods, const std::string& IndexValue) {
  if (!dic_ItemRewardSlot.contains(t_goods)) {
    dic_ItemRewardSlot.add(t_goods, &cells_.take())->set_InitailizeSlot(t_goods);
  }
  dic_ItemRewardSlot.at(t_goods)->update_tGoodsIndex_forItemBuyReward(IndexValue);
}

void itemRewardComponent::btnClick_recieveReward() {
  playEffect(tSoundEffect::autoReward);
  StartingVariableDataComponent& wallet = *hub().startingVariableIndexData;
  wallet.add_Dia_UpdateFixedUi_Top(static_cast<float>(diaReward));
  wallet.add_GoldCoin_UpdateFixedUi_Top(coinReward);
  hub().officeData->add_Exp(expReward);
  // Saved after the three amounts are added, so that they go into the same save.
  saveProgress();
  hide();
}

}  // namespace farshore
