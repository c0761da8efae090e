#pragma once

#include <string>

#include "core/hub/object_singleton.hpp"
#include "core/prelude.hpp"
#include "platform/services/store.hpp"

namespace farshore {

// Registers the paid packs with the store, starts purchases, and books each as a purchase mail.
class IAPmanager final : public ObjectSingleton<IAPmanager> {
 public:
  // The products are registered and the store has been asked to start.
  bool IsInitialized_2 = false;
  // The store has answered that it is ready.
  bool IsInitialized_1() const { return storeController != nullptr; }
  // The store has answered that it will not start, so there is no point in waiting for it.
  bool hasStartFailed() const { return startFailed_; }

  void InitIAP();
  void Android_Initialize();
  void IOS_Initialize();

  void Purchase(const std::string& productCategory, int slotNum);
  void RestorePurchase();
  bool isAvailable(const std::string& productId) const;
  bool HadPurchased(const std::string& productId) const;
  // The currency code, a written "\n" and the price of an available product.
  std::string return_MetaData_Cost(const std::string& productId) const;

 protected:
  void onCreated() override;

 private:
  void startStore(std::string_view storeName);
  const Product* findProduct(const std::string& productId) const;
  void OnInitialized(Store& controller);
  void OnInitializeFailed(const std::string& reason);
  PurchaseAnswer ProcessPurchase(const platform::Purchase& purchase);
  static void OnPurchaseFailed(const std::string& productId, PurchaseFailure reason);
  static Routine announceMail();

  Store* storeController = nullptr;
  // The category and slot of the purchase started last. A delivery names its own product.
  std::string productID;
  int message = 0;
  bool startFailed_ = false;
};

}  // namespace farshore
