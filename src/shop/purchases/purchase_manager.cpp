/*
 * Sells the paid packs through the platform store and turns each delivery into mail. InitIAP hands
 * the store the product list and four callbacks, and the ready callback sets storeController, on
 * which the product queries, purchases and restores depend. Starting a purchase and receiving it
 * are separate paths: Purchase only asks, while ProcessPurchase works from the delivered product
 * and transaction ids. It books the mail, waits for a save, and only then completes the
 * transaction.
 */
#include "shop/purchases/purchase_manager.hpp"

#include "core/alerts/alert_numbers.hpp"
#include "core/alerts/badges.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/text/string_ex.hpp"
#include "platform/host.hpp"
#include "platform/services/services.hpp"
#include "platform/storage/save_store.hpp"
#include "shop/data/shop_data.hpp"

namespace farshore {
namespace {

// Each product pairs the id the game uses with the id the store knows. Slots that are not sold in
// the store, such as free gifts, are left out.
std::vector<ProductDefinition> paidProducts() {
  std::vector<ProductDefinition> products;
  for (const auto& [category, slots] : hub().inAppdata->dic_List_class_InAppSlot) {
    for (const auto& slot : slots) {
      if (slot.isSoldInStore()) products.push_back({slot.productId(), slot.s_StoreIapID});
    }
  }
  return products;
}

}  // namespace

void IAPmanager::onCreated() { stage().keepAcrossScenes(node()); }

void IAPmanager::InitIAP() {
  // A second call must not register the products again. The flag is also set when the store later
  // fails to start, so InitIAP does not retry.
  if (IsInitialized_2) return;
  Android_Initialize();
  IsInitialized_2 = true;
}

void IAPmanager::Android_Initialize() { startStore("GooglePlay"); }

void IAPmanager::IOS_Initialize() { startStore("AppleAppStore"); }

void IAPmanager::startStore(std::string_view storeName) {
  logInfo(StringEx::Concat("registering the products for ", storeName));
  Store& store = host().services.store();
  // The callbacks capture this and can arrive long after this call, so the manager has to outlive
  // them. onCreated keeps its node across scenes.
  store.start(paidProducts(),
              {.onReady = [this, &store] { OnInitialized(store); },
               .onStartFailed = [this](const std::string& reason) { OnInitializeFailed(reason); },
               .onPurchase = [this](const auto& purchase) { return ProcessPurchase(purchase); },
               .onPurchaseFailed = OnPurchaseFailed});
}

void IAPmanager::OnInitialized(Store& controller) {
  storeController = &controller;
  logInfo("the store is ready");
}

void IAPmanager::OnInitializeFailed(const std::string& reason) {
  startFailed_ = true;
  logInfo("the store did not start: " + reason);
}

// Returns null for an unknown product and also before the store is ready. In both cases
// isAvailable and HadPurchased answer false, while return_MetaData_Cost throws.
const Product* IAPmanager::findProduct(const std::string& productId) const {
  return storeController ? storeController->findProduct(productId) : nullptr;
}

bool IAPmanager::isAvailable(const std::string& productId) const {
  const Product* product = findProduct(productId);
  return product && product->available;
}

bool IAPmanager::HadPurchased(const std::string& productId) const {
  const Product* product = findProduct(productId);
  return product && product->hasReceipt;
}

std::string IAPmanager::return_MetaData_Cost(const std::string& productId) const {
  const Product* product = findProduct(productId);
  if (!product) throw std::out_of_range("the store has no product " + productId);
  return product->currencyCode + "\\n" + product->priceText;
}

void IAPmanager::Purchase(const std::string& productCategory, int slotNum) {
  if (!IsInitialized_1()) return;
  productID = productCategory;
  message = slotNum;
  // The product id is the category followed by the slot, so "SpecialPack" and 2 give
  // "SpecialPack2". The price on the card is looked up by the same kind of id.
  const std::string productId = StringEx::Concat(productID, message);
  if (!isAvailable(productId)) return logInfo(StringEx::Format("구매 시도 불가 {0}", productID));
  logInfo("구매시도 " + productId);
  storeController->purchase(productId);
}

void IAPmanager::RestorePurchase() {
  if (!IsInitialized_1() || !kStoreRestoresOnRequest) return;
  logInfo("구매 복구 시도");
  storeController->restorePurchases(
      [](bool succeeded) { logInfo(StringEx::Format("구매 복구 시도 결과 {0} ", succeeded)); });
}

// The store forgets a purchase once it is complete, so it hears that only after the mail is on
// disk.
PurchaseAnswer IAPmanager::ProcessPurchase(const platform::Purchase& purchase) {
  inAppDataComponent& shop = *hub().inAppdata;
  const auto* bought = shop.findProduct(purchase.productId);
  // Without a matching pack there is nothing to book. The transaction is not completed either, so
  // the purchase is not lost.
  if (!bought) {
    logInfo("no pack is sold as " + purchase.productId + ", so its purchase stays pending");
    return PurchaseAnswer::Pending;
  }
  logInfo("구매 성공 : " + purchase.productId);
  const bool isNew = shop.bookPurchase(purchase.transactionId, *bought);
  // The id is copied into the callback because the save may finish after the purchase reference
  // has gone. A repeated delivery also gets here, so a transaction booked earlier can still be
  // completed.
  host().saves.whenSaved([id = purchase.transactionId] { host().services.store().complete(id); });
  if (isNew || shop.return_MailCount() > 0) announceMail().start(*this);
  return PurchaseAnswer::Pending;
}

// A purchase left over from an earlier run arrives in the title scene, which has no post box.
Routine IAPmanager::announceMail() {
  // Waits at least one frame, then checks once a frame until the scene has an exclamationManager.
  do {
    co_await nextFrame();
  } while (!exclamationManager::FindInstance());
  exclamationManager::Instance().swtich_On_Exclamation(tExclamation::FixedUi_MailBtn);
  raiseAlert(alert::kPurchaseInPostBox);
}

void IAPmanager::OnPurchaseFailed(const std::string& productId, PurchaseFailure reason) {
  logInfo(StringEx::Format("구매 실패 - {0}, {1}", productId, reason));
}

}  // namespace farshore
