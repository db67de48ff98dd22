#pragma once

// A local sandbox store: an in-app store that sells the products of the app's catalog without
// any payment, for development and tests. It stands where a platform's store service would.
//
// Supported:
// - Initialising from a configuration (product IDs and types) with a listener. The products get
//   their availability, localized price text and currency code from the catalog's entries; a
//   configured product the catalog does not list is not available. A configuration without
//   products fails with NoProductsAvailable.
// - Purchases of available products, answered as the settings say: delivered, deferred (handed in
//   with its payment outstanding) or failed (PaymentDeclined).
// - Purchases the app has not confirmed (answered Pending, or never answered because the app
//   ended) are kept in a file in the persistent data directory and handed in again after the
//   store initialises in a later run. A purchase that cannot be kept there fails (Unknown)
//   before it is handed in: a purchase that a kill could lose is not sold. The app confirms a
//   purchase by answering Complete or later with ConfirmPendingPurchase; the confirmations of
//   one batch are written together, so that handing in many purchases stays linear, and the
//   listener hears which were recorded. A deferred payment is settled when the store initialises
//   again, or when SettleDeferredPayments is called; the purchase is then handed in again with
//   its payment done.
// - The Google Play extension's deferred-purchase test.
//
// Left out: receipts and their validation, subscriptions' periods, restoring non-consumables,
// prices in other currencies, refunds, any network.
//
// Work happens on the store's own thread; every listener call is delivered on the main thread
// through SdkThread. The store must outlive the listener's use of it; a listener call pending when
// the store is destroyed is dropped.

#include "engine/sdk/SdkThread.h"
#include "engine/sdk/store/ProductCatalog.h"
#include "engine/sdk/store/StoreTypes.h"

#include <mutex>
#include <string>
#include <vector>

namespace engine::sdk::store
{

enum class PurchaseOutcome
{
    Deliver,
    Defer,
    Fail,
};

struct SandboxStoreSettings
{
    PurchaseOutcome Outcome = PurchaseOutcome::Deliver;
    // Products listed by the catalog that the store nevertheless does not offer.
    std::vector<std::string> UnavailableProducts;
    // Where unconfirmed purchases are kept, relative to the persistent data directory.
    std::string PurchasesFile = "sandboxStore.json";
};

class SandboxStore final : public IStoreController,
                           public IExtensionProvider,
                           public IGooglePlayStoreExtensions
{
public:
    // Made on the main thread; the purchases file's path is fixed here.
    SandboxStore(ProductCatalog catalog, SandboxStoreSettings settings);
    ~SandboxStore() override;
    SandboxStore(const SandboxStore&) = delete;
    SandboxStore& operator=(const SandboxStore&) = delete;

    // Initialises the store; the listener hears OnInitialized or OnInitializeFailed, and then
    // ProcessPurchase for each purchase an earlier run left unconfirmed. Once per store.
    void Initialize(IStoreListener& listener, const ConfigurationBuilder& builder);

    // IStoreController, main thread. A purchase of a product that is not available fails with
    // ProductUnavailable.
    [[nodiscard]] const ProductCollection& Products() const override { return _products; }
    void InitiatePurchase(const Product& product) override;
    void ConfirmPendingPurchase(const Product& product) override;

    // IExtensionProvider and its Google Play extensions.
    [[nodiscard]] IGooglePlayStoreExtensions& GooglePlayStoreExtensions() override { return *this; }
    [[nodiscard]] bool IsPurchasedProductDeferred(const Product& product) const override
    {
        return product.PaymentPending;
    }

    // Settles every outstanding deferred payment now and hands those purchases in again.
    void SettleDeferredPayments();

    // Blocks until the store's thread has done what it was given (tests).
    void WaitUntilIdle() { _thread.WaitUntilIdle(); }

    struct UnconfirmedPurchase
    {
        std::string TransactionId;
        std::string ProductId;
        bool PaymentPending = false;

        static auto JsonMembers()
        {
            return std::tuple{JsonMember("TransactionId", &UnconfirmedPurchase::TransactionId),
                              JsonMember("ProductId", &UnconfirmedPurchase::ProductId),
                              JsonMember("PaymentPending", &UnconfirmedPurchase::PaymentPending)};
        }
    };

private:
    // Store thread.
    void LoadPurchases();
    // True when the file now holds the purchases, or when this run keeps them in memory only.
    bool SavePurchases();
    void HandIn(const UnconfirmedPurchase& purchase);
    void ConfirmQueued();
    [[nodiscard]] Product Snapshot(const UnconfirmedPurchase& purchase) const;

    // Main thread.
    void Deliver(Product product);
    // Any thread: queues a confirmation, written with the others of its batch.
    void QueueConfirmation(const std::string& transactionId);

    ProductCatalog _catalog;
    SandboxStoreSettings _settings;
    std::string _purchasesFile;
    IStoreListener* _listener = nullptr;

    // Main thread: the products, set when OnInitialized is delivered.
    ProductCollection _products;
    bool _initializeStarted = false;
    bool _initialized = false;

    // The store thread's own state.
    std::vector<Product> _configured;
    std::vector<UnconfirmedPurchase> _unconfirmed;
    unsigned long _nextTransaction = 1;
    // A broken purchases file that could not be moved aside is never overwritten.
    bool _keepFileUntouched = false;
    std::string _runId;

    // Confirmations waiting for the store's thread, and whether a run of ConfirmQueued is due.
    std::mutex _confirmMutex;
    std::vector<std::string> _toConfirm;
    bool _confirmDue = false;

    // Last, so that it ends (and finishes its work) before the fields above go.
    SdkThread _thread{"sandbox store"};
};

} // namespace engine::sdk::store
