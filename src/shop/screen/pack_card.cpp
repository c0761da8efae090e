/*
 * Runs a pack's card: its goods, its price or gift state, and its buttons. The card stores only a
 * category and slot number and reads the pack and its purchase counts from the hub each time, so a
 * refresh shows the present data. Setting it up mounts the goods cells once, while
 * update_ItemBuyCount redoes just the buttons, price and count. Clicks on free packs go to the
 * shop data or the ads manager, and clicks on paid ones to IAPmanager.
 */
#include "shop/screen/pack_card.hpp"

#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "core/text/string_ex.hpp"
#include "core/theme/widgets.hpp"
#include "shop/ads/ads_manager.hpp"
#include "shop/purchases/purchase_manager.hpp"
#include "shop/screen/goods_cell.hpp"
#include "shop/screen/pack_art.hpp"
#include "shop/screen/shop_texts.hpp"

namespace farshore {
namespace {

bool ownsBounty() { return hub().startingVariableIndexData->ScalseBounty; }

Element image_Plus() { return image(glyph("plus")).colored(color::kQuiet).size(20).named("Plus"); }

// What a pack does that its cells cannot show.
std::string explanationOf(const inAppDataComponent::Pack& pack) {
  // The first matching goods in pack order decides, so a pack holding both kinds explains only the
  // earlier one. An empty result makes showGoods hide the label.
  for (const auto& [kind, amount] : pack) {
    if (kind == tInAppGoodsCategory::noRewardAds) return shopText(ShopText::NoAdsExplained);
    if (kind == tInAppGoodsCategory::bountyScaleFour) return shopText(ShopText::BountyExplained);
  }
  return {};
}

}  // namespace

const inAppDataComponent::class_InAppSlot& prefab_InAppSlot::pack() const {
  return hub().inAppdata->slot(t_InAppCategory, slotNum);
}

const inAppDataComponent::class_InAppPurchaseCount& prefab_InAppSlot::purchases() const {
  return hub().inAppdata->purchaseCount(t_InAppCategory, slotNum);
}

void prefab_InAppSlot::set_Initialize(tInAppCategory category, int SlotNum) {
  // Category and slot come first, because pack() and purchases() look everything up by them.
  t_InAppCategory = category;
  slotNum = SlotNum;
  node().setName(pack().productId());
  text_SlotTitle->setText(pack().name());
  text_whatchAd->setText(shopText(ShopText::WatchAd));
  showGoods();
  update_ItemBuyCount();
}

// The store may have answered, or the bounty been received, while another screen was shown.
void prefab_InAppSlot::onShown() {
  // A card can be shown before set_Initialize has given it a category, and then there is no pack
  // to look up.
  if (t_InAppCategory != tInAppCategory::None) update_ItemBuyCount();
}

void prefab_InAppSlot::showGoods() {
  const inAppDataComponent::Pack& goods = pack().list_Class_DetailInAppProduct;
  for (const auto& [kind, amount] : goods) {
    // The plus goes before each cell except the first, so three goods get two. Cells are appended
    // and never cleared here, so this should run once per card.
    if (!list_PrefabSlot.empty()) mount(*transform_ItemSlotGroop, image_Plus());
    list_PrefabSlot.push_back(
        &mount<prefab_InAppItemSlot>(*transform_ItemSlotGroop, pre_InappItemSlot()));
    list_PrefabSlot.back()->set_Initialize(kind, amount);
  }
  if (art_) art_->setSprite(packArt(goods));
  if (explanation_) {
    explanation_->setText(explanationOf(goods));
    explanation_->setShown(!explanation_->text().empty());
  }
}

void prefab_InAppSlot::update_ItemBuyCount() {
  if (pack().isFree()) {
    showGiftState();
  } else {
    showPrice();
  }
  // Must follow showPrice, which enables the button whenever the store offers the product. A pack
  // with no purchase allowed then ends up disabled.
  if (!purchases().isPurchase) btn_Buy->setEnabled(false);
  showPurchasesLeft();
}

void prefab_InAppSlot::showPrice() {
  const IAPmanager& store = IAPmanager::Instance();
  const std::string productId = StringEx::Concat(t_InAppCategory, slotNum);
  // Checked before asking for the price, because return_MetaData_Cost throws for a product the
  // store does not have.
  const bool isAvailable = store.isAvailable(productId);
  text_butCost->setText(isAvailable ? withLineBreaks(store.return_MetaData_Cost(productId))
                                    : shopText(ShopText::Unavailable));
  btn_Buy->setEnabled(isAvailable);
}

// The day's first gift is plain. The others are tripled, and cost an ad unless the bounty is owned.
void prefab_InAppSlot::showGiftState() {
  text_butCost->setText("FREE");
  setTone(btn_Buy->node(), Tone::Go);
  if (t_InAppCategory != tInAppCategory::OnedayPack) return;

  const int left = purchases().Remain_NumberOfPurchaseInLoop;
  const int eachDay =
      hub().inAppdata->dic_inAppCategotyData.at(t_InAppCategory).Numberofpurchaseinloop();
  // With 3 gifts a day, 3 left means the plain first gift, while 2 or 1 left means a tripled one.
  // At 0 nothing is tripled, so the buy button takes the place of the ad button.
  const bool isTripled = left != eachDay && left > 0;
  const bool needsAd = isTripled && !ownsBounty();
  btn_Buy->setShown(!needsAd);
  btn_WhatchAd->setShown(needsAd);
  if (isTripled) markTripled();
  // A bounty owner keeps the buy button for the tripled gift, so the click must tell
  // give_OndayGift to triple it.
  if (isTripled && !needsAd) isNowAdMode = true;
}

void prefab_InAppSlot::markTripled() {
  // The card is refreshed on every showing, and the suffixes are appended to the present texts.
  // Without this flag they would pile up as "X 3 X 3".
  if (std::exchange(isMarkedTripled_, true)) return;
  text_SlotTitle->setText(text_SlotTitle->text() + " X 3");
  for (prefab_InAppItemSlot* cell : list_PrefabSlot) cell->set_addAmountText("X3");
}

void prefab_InAppSlot::showPurchasesLeft() {
  // Only a NormalPack without a purchase limit is uncounted. Packs in the other categories always
  // show the number left.
  const bool isCounted =
      t_InAppCategory != tInAppCategory::NormalPack || purchases().isLimitedPurchaseCount;
  text_remainButCount->setText(isCounted
                                   ? StringEx::Concat(purchases().Remain_NumberOfPurchaseInLoop,
                                                      shopText(ShopText::AfterPurchasesLeft))
                                   : shopText(ShopText::NoLimit));
}

void prefab_InAppSlot::btnClick_BuyItem() {
  playEffect(tSoundEffect::btnUiSelect);
  // Free packs are given at once and never reach the store.
  if (pack().isFree())
    return hub().inAppdata->give_OndayGift(t_InAppCategory, slotNum, isNowAdMode);
  IAPmanager::Instance().Purchase(enumName(t_InAppCategory), slotNum);
}

void prefab_InAppSlot::btnClick_WatchRewardAd() {
  // Asked again at the click, since the bounty may have been received after the ad button was
  // drawn.
  if (ownsBounty()) return hub().inAppdata->give_OndayGift(t_InAppCategory, slotNum, true);
  AdsManager::Instance().Show_autoRewardAds(adRewardCategory::TodaysGift, t_InAppCategory, slotNum);
}

}  // namespace farshore
