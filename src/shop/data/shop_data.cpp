/*
 * Builds the shop's catalogue and rules from two tables, then tracks how many purchases and
 * waiting mails each pack has. The per-pack lists run parallel to the catalogue: the same category
 * and position lead to a pack's slot, its count and its mail number. Start-up lays down fresh
 * values, which the save then overwrites. A store purchase is found by its product id, added as a
 * mail, counted against its limit and saved.
 */
#include "shop/data/shop_data.hpp"

#include <algorithm>
#include <numeric>

#include "core/data/game_clock.hpp"
#include "core/data/read_only_data.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "shop/purchases/purchase_manager.hpp"
#include "shop/screen/shop_screen.hpp"
#include "tables/progression/shop_tables.hpp"

namespace farshore {
namespace {

inAppDataComponent::class_InAppSlot slotFrom(const D_InAppSlot& row) {
  inAppDataComponent::Pack pack{{row.f_tGoods0(), row.f_tGoodsAmount0()},
                                {row.f_tGoods1(), row.f_tGoodsAmount1()},
                                {row.f_tGoods2(), row.f_tGoodsAmount2()}};
  // A row has three fixed goods positions. Those left at none are dropped and the rest keep their
  // order: coin, none, dia becomes a pack of two, coin then dia.
  std::erase_if(pack, [](const auto& goods) {
    return goods.t_InAppGoodsCategory == tInAppGoodsCategory::none;
  });
  return {.t_InAppCategoty = row.f_tInAppCategory(),
          .i_slotNum = row.f_number(),
          .s_StoreIapID = row.f_IapID(),
          .i_slotContentID = row.f_contentID(),
          .list_Class_DetailInAppProduct = std::move(pack),
          .i_cost = row.f_CostWon()};
}

InAppCategoryData rulesFrom(const D_InAppCategory& row) {
  InAppCategoryData rules;
  rules.TINAPPCATEGORY(row.f_tInAppCategory());
  rules.Blimitedday(row.f_bLimitedDay());
  rules.Blooplimitedday(row.f_bLoopLimitedDay());
  rules.Blimitedpurchasecount(row.f_bLimitedPurchaseCount());
  rules.Limitedday(row.f_LimitedDay());
  rules.Numberofpurchaseinloop(row.f_numberOfPurchaseInLoop());
  return rules;
}

}  // namespace

std::string inAppDataComponent::class_InAppSlot::name() const {
  return uiText(tUiCategory::ui5_ShopSlotName, i_slotContentID);
}

// This only ever switches a pack off. A limited pack whose number falls from 1 to 0 is sold out,
// while a pack without a limit is left alone whatever its number.
void inAppDataComponent::class_InAppPurchaseCount::check_Purchase() {
  if (isLimitedPurchaseCount && Remain_NumberOfPurchaseInLoop <= 0) isPurchase = false;
}

void inAppDataComponent::check_start_Initialize() {
  // The flag is set before the work begins, so a call made while it is still running returns as
  // well.
  if (std::exchange(isStartInitialize, true)) return;
  hub().readOnlyData->check_start_Initialize();
  // The order matters: the tables create the categories, read_soData gives them fresh periods and
  // counts, and the save is laid over those last, skipping any category that it does not find.
  set_OnlyReadData();
  read_soData();
  read_ESdata();
  IAPmanager::Instance().InitIAP();
}

void inAppDataComponent::set_OnlyReadData() {
  if (std::exchange(isOnlyReadData, true)) return;
  D_InAppSlot::readRows([&](const D_InAppSlot& row) {
    const tInAppCategory category = row.f_tInAppCategory();
    // Both maps gain the category together, so that the two pushes below keep one mail number per
    // slot, at the slot's own position.
    if (!dic_List_class_InAppSlot.contains(category)) {
      dic_List_class_InAppSlot.add(category, {});
      dic_MailList.add(category, {});
    }
    dic_List_class_InAppSlot.at(category).push_back(slotFrom(row));
    dic_MailList.at(category).push_back(0);
  });
  D_InAppCategory::readRows([&](const D_InAppCategory& row) {
    dic_inAppCategotyData.add(row.f_tInAppCategory(), rulesFrom(row));
  });
}

void inAppDataComponent::read_soData() {
  for (const auto& [category, rules] : dic_inAppCategotyData) {
    const auto* slots = dic_List_class_InAppSlot.find(category);
    // A category with rules but no slots gets neither an end time nor counts.
    if (!slots) continue;
    dic_InAppCategoryEndTime.add(category,
                                 hub().timeData->get_NewLimitDayEndTime(rules.Limitedday()));
    dic_IsCategoryNeedResetBuyCount.add(category, false);
    const class_InAppPurchaseCount fresh{rules.Blimitedpurchasecount(),
                                         rules.Numberofpurchaseinloop()};
    dic_list_Remain_NumberOfPurchaseInLoop.add(category, std::vector(slots->size(), fresh));
  }
}

auto inAppDataComponent::slot(tInAppCategory category, int slotNum) const
    -> const class_InAppSlot& {
  return dic_List_class_InAppSlot.at(category).at(slotNum);
}

auto inAppDataComponent::purchaseCount(tInAppCategory category, int slotNum) const
    -> const class_InAppPurchaseCount& {
  return dic_list_Remain_NumberOfPurchaseInLoop.at(category).at(slotNum);
}

// The id joins the category's name and the slot's number, so slot 2 of NormalPack answers to
// NormalPack2. The pointer leads into the catalogue itself and holds only while that list is
// unchanged.
auto inAppDataComponent::findProduct(const std::string& productId) const -> const class_InAppSlot* {
  for (const auto& [category, slots] : dic_List_class_InAppSlot) {
    for (const class_InAppSlot& candidate : slots) {
      if (candidate.isSoldInStore() && candidate.productId() == productId) return &candidate;
    }
  }
  return nullptr;
}

int inAppDataComponent::return_MailCount() const {
  int total = 0;
  for (const auto& [category, mails] : dic_MailList)
    total += std::reduce(mails.begin(), mails.end());
  return total;
}

bool inAppDataComponent::bookPurchase(const std::string& transactionId,
                                      const class_InAppSlot& bought) {
  if (std::ranges::count(bookedTransactions_, transactionId) > 0) return false;
  // The mail and the transaction id are both in memory before the one save, so they are written
  // together. If this call throws, the transaction stays unbooked.
  Update_IAPBuy(bought.t_InAppCategoty, bought.i_slotNum, true);
  bookedTransactions_.push_back(transactionId);
  update_ESdata();
  return true;
}

// A store purchase passes true and waits as a mail. A daily gift passes false, because its goods
// are granted directly. Either one uses up a purchase of a limited pack.
void inAppDataComponent::Update_IAPBuy(tInAppCategory t_IapCategory, int slotNum, bool isSendMail) {
  if (isSendMail) ++dic_MailList.at(t_IapCategory).at(slotNum);

  auto* counts = dic_list_Remain_NumberOfPurchaseInLoop.find(t_IapCategory);
  if (!counts || !counts->at(slotNum).isLimitedPurchaseCount) return;
  class_InAppPurchaseCount& count = counts->at(slotNum);
  --count.Remain_NumberOfPurchaseInLoop;
  count.check_Purchase();
  // The shop screen need not exist. The count is final before the screen is told.
  if (auto* shop = shopManager::FindInstance())
    shop->update_shopCategorySlot(t_IapCategory, slotNum);
}

}  // namespace farshore
