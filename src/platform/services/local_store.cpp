/*
 * Runs a purchase from the presenter's sheet to the listener, with a ledger file as its record.
 * Paying writes the purchase to the ledger and then queues its delivery; completing it takes it
 * out again. What is still pending is delivered anew when the store opens or purchases are
 * restored. Product receipts are derived from the pending entries, so markReceipts has to follow
 * each change to them.
 */
#include <algorithm>

#include "platform/services/local_services.hpp"
#include "platform/services/service_record.hpp"
#include "platform/support/clock.hpp"

namespace platform {
namespace {

constexpr const char* kLedgerFile = "purchases.json";

// The count is not lowered when a purchase is completed, so it keeps numbering new transactions
// while `pending` shrinks.
struct Ledger {
  std::uint64_t purchasesMade = 0;
  // Product ids by transaction id.
  OrderedMap<std::string, std::string> pending;
};
BOOST_DESCRIBE_STRUCT(Ledger, (), (purchasesMade, pending))

// Charges nothing, but keeps a real store's promise: a purchase is on disk before the game hears
// of it, and stays there until the game has completed it.
class LocalStore final : public Store {
 public:
  explicit LocalStore(LocalContext& context) : context_(context) {}

  void start(const std::vector<ProductDefinition>& products, StoreListener listener) override {
    listener_ = std::move(listener);
    if (context_.settings.fail.storeNeverAnswers) return;
    if (context_.settings.fail.storeStart) {
      return context_.answer(listener_.onStartFailed, std::string("the store is unavailable"));
    }
    // The products are copied into the call, since the caller's list may be gone when it runs.
    context_.later([this, products] { open(products); });
  }

  bool isReady() const override { return ready_; }

  const Product* findProduct(const std::string& id) const override { return products_.find(id); }

  void purchase(const std::string& productId) override {
    const Product* product = findProduct(productId);
    // Until the store has opened there are no products, so an early purchase is refused here as
    // well.
    if (product == nullptr || context_.presenter == nullptr) {
      return refuse(productId, PurchaseFailure::ProductUnavailable);
    }
    context_.presenter->showStoreSheet(*product, firstCallOnly([this, productId](bool confirmed) {
      if (!confirmed) return refuse(productId, PurchaseFailure::Cancelled);
      pay(productId);
    }));
  }

  void complete(const std::string& transactionId) override {
    // An unknown or already completed id changes nothing and causes no write.
    if (!ledger_.pending.erase(transactionId)) return;
    markReceipts();
    context_.profile.writeUntilDone(kLedgerFile, printJson(toJson(ledger_)));
  }

  void restorePurchases(std::function<void(bool)> done) override {
    // Deliveries are queued before `done`, so the listener is offered the pending purchases first.
    // Before the store is ready nothing is pending and `done` gets false.
    deliverPending();
    context_.answer(std::move(done), ready_);
  }

 private:
  void open(const std::vector<ProductDefinition>& products) {
    const ServiceSettings& settings = context_.settings;
    for (const auto& [id, storeId] : products) {
      const std::string* price = settings.prices.find(storeId);
      products_.set(id, {.id = id,
                         .storeId = storeId,
                         .currencyCode = settings.currencyCode,
                         .priceText = price != nullptr ? *price : settings.defaultPrice,
                         .available = true});
    }
    ledger_ = readServiceRecord<Ledger>(context_.profile, kLedgerFile);
    // Needs both the products and the ledger, so it comes after both are filled.
    markReceipts();
    ready_ = true;
    // This only queues the purchases, so onReady below runs before the first of them arrives.
    deliverPending();
    if (listener_.onReady) listener_.onReady();
  }

  void pay(const std::string& productId) {
    if (context_.settings.fail.purchase) return refuse(productId, PurchaseFailure::PaymentDeclined);
    // Changes are made to a copy, which replaces the ledger only after the write succeeds. A
    // failed write therefore leaves the pending purchases and the count as they were: with a count
    // of 4, the id ends in "#5", and so does that of the next attempt.
    Ledger paid = ledger_;
    // With the time in it, an id stays unique even if the ledger is lost and the count restarts.
    const std::string transactionId =
        fmt::format("{}#{}", context_.clock.localNow().toString(), ++paid.purchasesMade);
    paid.pending.set(transactionId, productId);
    if (!context_.profile.write(kLedgerFile, printJson(toJson(paid)))) {
      return refuse(productId, PurchaseFailure::NotRecorded);
    }
    ledger_ = std::move(paid);
    markReceipts();
    deliver({transactionId, productId});
  }

  void deliverPending() {
    // Completing a purchase erases from this map, which is safe for the walk because deliver only
    // queues its call.
    for (const auto& [transactionId, productId] : ledger_.pending) {
      deliver({transactionId, productId});
    }
  }

  void deliver(const Purchase& purchase) {
    context_.later([this, purchase] {
      // A restore can queue the same transaction twice. If the first delivery completes it, it is
      // no longer pending and the second is skipped.
      if (!listener_.onPurchase || !ledger_.pending.contains(purchase.transactionId)) return;
      // With any other answer the purchase stays in the ledger and is offered again at the next
      // restore or opening.
      if (listener_.onPurchase(purchase) == PurchaseAnswer::Complete) {
        complete(purchase.transactionId);
      }
    });
  }

  void refuse(const std::string& productId, PurchaseFailure failure) {
    context_.answer(listener_.onPurchaseFailed, productId, failure);
  }

  bool isPending(const std::string& productID) const {
    // The map is keyed by transaction, so products are found by looking through its values. With
    // two purchases of one product pending, completing one leaves its receipt in place.
    return std::ranges::any_of(ledger_.pending,
                               [&](const auto& purchase) { return purchase.second == productID; });
  }

  void markReceipts() {
    for (auto& [id, product] : products_) {
      product.hasReceipt = isPending(id);
    }
  }

  LocalContext& context_;
  StoreListener listener_;
  OrderedMap<std::string, Product> products_;
  Ledger ledger_;
  bool ready_ = false;
};

}  // namespace

std::unique_ptr<Store> makeLocalStore(LocalContext& context) {
  return std::make_unique<LocalStore>(context);
}

}  // namespace platform
