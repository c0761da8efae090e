/*
 * Fills the popup for an expired storage entry and carries out the player's answer. set_localize
 * writes the fixed captions once the popup is created, and set_Disposal must run before each use
 * to load an entry. It copies the entry's figures into members, which the buttons then act on.
 */
#include "economy/storage/disposal_popup.hpp"

#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/text/string_ex.hpp"
#include "core/text/unit_letters.hpp"
#include "economy/data/item_data.hpp"
#include "economy/data/storage_data.hpp"
#include "economy/order_sheet/order_texts.hpp"
#include "shop/ads/ads_manager.hpp"

namespace farshore {
namespace {

// Numbers within ui3_Storage. kTextDispose below belongs to ui3_StorageItemSlot, so its 4 is a
// different text from kRefundTotal.
enum Text { kRefundEach = 3, kRefundTotal = 4, kExtend = 6 };
constexpr int kTextDispose = 4;

}  // namespace

void disposalComponent::set_localize() {
  Text_BuyCost->setText(orderText(OrderText::BaseCost));
  Text_Amount->setText(orderText(OrderText::Amount));
  Text_eachDisposalCost->setText(uiText(tUiCategory::ui3_Storage, kRefundEach));
  Text_diposalCost->setText(uiText(tUiCategory::ui3_Storage, kRefundTotal));
  text_btn_Disposal->setText(uiText(tUiCategory::ui3_StorageItemSlot, kTextDispose));
  text_BtnExtended->setText(uiText(tUiCategory::ui3_Storage, kExtend));
}

void disposalComponent::set_Disposal(int storageID) {
  // The ID must belong to an entry still in storage.
  const class_StorageItemForm& entry = hub().storageData->dic_StorageItemDatas.at(storageID);
  this->storageID = storageID;
  itemID = entry.i_ItemID;
  itemCost = entry.bigI_BuyCost;
  itemAmount = entry.i_ProductAmount;

  const class_ItemInfoDataForm& item = hub().itemData->item(itemID);
  image_ItemImage->setSprite(itemPicture(itemID));
  text_ItemName->setText(item.s_Name);
  text_Explanation->setText(withLineBreaks(item.s_Explanation));

  text_BuyCostValue->setText(goldText(itemCost));
  // Groups the digits in thousands, so 12500 shows as 12,500 and zero still shows as 0.
  text_AmountValue->setText(StringEx::Format("{0:#,0}", itemAmount));
  text_BuyCostValue2->setText(goldText(itemCost));
  Text_eachDisposalCostValue->setText(goldText(refundPerUnit()));
  // The halving comes before the multiplication, so an odd cost loses its half on each unit: at
  // cost 25 and amount 10 the refund is 12 * 10 = 120, not 125.
  text_CalculateResultValue->setText(goldText(refundPerUnit() * itemAmount));
  // With no extensions left, the ad button is disabled and disposal remains.
  btn_Extented->setEnabled(entry.expirationExtendedCount > 0);
}

void disposalComponent::btnClick_doDisposal() {
  playEffect(tSoundEffect::btnUiSelect);
  // Passes the refund per unit, not the total, along with the amount.
  hub().storageData->edit_DispasalStorageItem(storageID, itemID, refundPerUnit(), itemAmount);
  hide();
}

void disposalComponent::btnClick_ExtentedDisposal() {
  playEffect(tSoundEffect::btnUiSelect);
  // No days are added here; the storage ID goes with the ad request to say which entry it is for.
  AdsManager::Instance().Show_autoRewardAds(adRewardCategory::ExtendedExpiration,
                                            tInAppCategory::None, storageID);
  hide();
}

void disposalComponent::btnClick_offDisposalPannel() {
  playEffect(tSoundEffect::btnBack);
  hide();
}

}  // namespace farshore
