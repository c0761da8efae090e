#pragma once

#include <boost/describe/enum.hpp>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Whether this machine's store waits to be asked for unfinished purchases.
#ifdef __APPLE__
inline constexpr bool kStoreRestoresOnRequest = true;
#else
inline constexpr bool kStoreRestoresOnRequest = false;
#endif

// A consumable product, by the game's id and by the store's own.
struct ProductDefinition {
  std::string id;
  std::string storeId;
};

struct Product {
  std::string id;
  std::string storeId;
  std::string currencyCode;
  std::string priceText;
  bool available = false;
  // A purchase of it is paid for and not yet complete.
  bool hasReceipt = false;
};

struct Purchase {
  // The same at every delivery of one purchase, so that the game can book it only once.
  std::string transactionId;
  std::string productId;
};

enum class PurchaseAnswer { Complete, Pending };

BOOST_DEFINE_ENUM_CLASS(PurchaseFailure, Cancelled, ProductUnavailable, PaymentDeclined,
                        NotRecorded)

// How the store answers, always on a later frame. Any of these may be left empty.
struct StoreListener {
  std::function<void()> onReady = nullptr;
  std::function<void(const std::string& reason)> onStartFailed = nullptr;
  // A purchase that is not answered as complete is delivered again at the next launch.
  std::function<PurchaseAnswer(const Purchase&)> onPurchase = nullptr;
  std::function<void(const std::string& productId, PurchaseFailure)> onPurchaseFailed = nullptr;
};

// In-app purchases.
class Store {
 public:
  virtual ~Store() = default;

  virtual void start(const std::vector<ProductDefinition>& products, StoreListener listener) = 0;
  virtual bool isReady() const = 0;

  // Null for an unknown product, and until the store is ready.
  virtual const Product* findProduct(const std::string& id) const = 0;

  virtual void purchase(const std::string& productId) = 0;

  // Completes a purchase that was answered as pending.
  virtual void complete(const std::string& transactionId) = 0;

  // Delivers again every purchase that is not complete.
  virtual void restorePurchases(std::function<void(bool succeeded)> done) = 0;
};

}  // namespace platform
