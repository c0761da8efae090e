// How the goods of a pack reach the player.

#include "clerks/data/clerk_data.hpp"
#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "office/data/office_data_component.hpp"
#include "platform/host.hpp"
#include "shop/data/shop_data.hpp"

namespace farshore {
namespace {

using Kind = tInAppGoodsCategory;

// Everything but clerks, who are hired together.
void grant(Kind kind, int amount) {
  StartingVariableDataComponent& wallet = *hub().startingVariableIndexData;
  switch (kind) {
    case Kind::coin: return wallet.add_GoldCoin_UpdateFixedUi_Top(BigInt(amount));
    case Kind::dia: return wallet.add_Dia_UpdateFixedUi_Top(static_cast<float>(amount));
    case Kind::flower: return wallet.add_Flower_UpdateFixedUi_Top(amount);
    case Kind::exp: return hub().officeData->add_Exp(amount);
    case Kind::epicCommonConnectionCard:
    case Kind::epicHumanConnectionCard:
    case Kind::epicElfConnectionCard:
    case Kind::epicOrcConnectionCard: return hub().officeData->add_EpicCardIndex(kind, amount);
    case Kind::noRewardAds: return wallet.update_bNoAds(true);
    case Kind::bountyScaleFour: return wallet.update_ScaleBounty(true);
    case Kind::Character:
    case Kind::noRewardTodaysGift:
    case Kind::none: return;
  }
}

bool canBeGift(Kind kind) {
  return kind == Kind::dia || kind == Kind::exp || kind == Kind::epicCommonConnectionCard ||
         kind == Kind::flower;
}

}  // namespace

tGoods inAppDataComponent::translate_InAppGoodsToGoods(tInAppGoodsCategory t_InAppGoods) {
  // The kinds that the wallet and the banks hold have the same names in both enums.
  return tryParseEnum<tGoods>(enumName(t_InAppGoods)).value_or(tGoods::none);
}

void inAppDataComponent::read_Mail(tMail /*t_Mail*/, tInAppCategory t_IndappCate, int listNum) {
  int& waiting = dic_MailList.at(t_IndappCate).at(listNum);
  if (waiting <= 0) return;
  saveWith([&] {
    give_IAP_Product(t_IndappCate, listNum);
    --waiting;
  });
}

void inAppDataComponent::give_OndayGift(tInAppCategory category, int slotNum, bool isShowAd) {
  saveWith([&] {
    give_TodayGift_Product(category, slotNum, isShowAd);
    Update_IAPBuy(category, slotNum, false);
  });
}

// A grant can set off saves of its own, such as a quest's. They join the one commit, so that the
// goods are never on disk without the mail or the claim that they used up.
void inAppDataComponent::saveWith(const std::function<void()>& grant) {
  host().saves.commitTogether([&] {
    grant();
    saveProgress([this] { update_ESdata(); });
  });
}

void inAppDataComponent::give_IAP_Product(tInAppCategory t_InAppGoods, int SlotNum) const {
  std::vector<int> clerks;
  for (const auto& [kind, amount] : slot(t_InAppGoods, SlotNum).list_Class_DetailInAppProduct) {
    if (kind == Kind::Character) clerks.push_back(amount);
    grant(kind, amount);
  }
  if (!clerks.empty()) hub().clerkData->inApp_AddNewClerk(clerks);
}

void inAppDataComponent::give_TodayGift_Product(tInAppCategory t_InAppGoods, int SlotNum,
                                                bool isShowAd) const {
  const int multiple = isShowAd ? kGiftMultipleAfterAd : 1;
  for (const auto& [kind, amount] : slot(t_InAppGoods, SlotNum).list_Class_DetailInAppProduct) {
    if (canBeGift(kind)) grant(kind, amount * multiple);
  }
}

}  // namespace farshore
